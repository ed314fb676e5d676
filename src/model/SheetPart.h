// The part of a case's calculation sheet that a view or a printed page carries.
#pragma once

enum class SheetPart {
    Whole = 0,       // title to summary, then the seismic checks when a level is asked for
    FirstPage = 1,   // title, wall figure, input data and sections 1) to 5)
    SecondPage = 2,  // section 6), the bearing-pressure figure and the summary
    SeismicPage = 3, // the seismic checks as a table of both levels side by side
};
