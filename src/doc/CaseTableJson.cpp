/*
 * Writes the case overview as a JSON array with one object per row. Each object holds the row's
 * cells under their column keys, and under "result" the whole design result, nested into objects
 * for bearing, slab loads, members and both seismic levels. The NUMBER macro names each key after
 * the field it reads, so the keys follow the result structures' member names. CJsonFormat gives
 * the opening bracket as its heading, each row with its separator, and the closing bracket at the
 * end.
 */
#include "doc/CaseTableWriters.h"
#include "doc/JsonObject.h"

namespace {

// The macro turns the field into its own key: NUMBER(o, m, at_p) becomes o.Number("at_p", m.at_p).
#define NUMBER(object, source, field) object.Number(#field, source.field)

std::string MemberObject(const CMemberResult& m) {
    JsonObject o;
    NUMBER(o, m, M);
    NUMBER(o, m, Q);
    NUMBER(o, m, D);
    NUMBER(o, m, d);
    NUMBER(o, m, j);
    NUMBER(o, m, a);
    NUMBER(o, m, ft);
    NUMBER(o, m, at);
    NUMBER(o, m, at_p);
    NUMBER(o, m, pt);
    NUMBER(o, m, Ptb);
    NUMBER(o, m, tau);
    NUMBER(o, m, rho);
    return o.Close();
}

// TriangleAtStem, and any value outside the three listed, falls out of the switch and is named
// "triangleAtStem".
const char* ShapeName(SlabPressure shape) {
    switch (shape) {
    case SlabPressure::Trapezoid:
        return "trapezoid";
    case SlabPressure::TriangleAtFreeEnd:
        return "triangleAtFreeEnd";
    case SlabPressure::TriangleAtStem:
        break;
    }
    return "triangleAtStem";
}

// HeelSide, and any value outside the three listed, is named "heelSide".
const char* BranchName(BearingBranch branch) {
    switch (branch) {
    case BearingBranch::MiddleThird:
        return "middleThird";
    case BearingBranch::ToeSide:
        return "toeSide";
    case BearingBranch::HeelSide:
        break;
    }
    return "heelSide";
}

std::string SlabLoadObject(const CSlabLoad& load) {
    JsonObject o;
    // Raw inserts its text as given, so the name is passed through JsonString to be quoted.
    o.Raw("shape", JsonString(std::string(ShapeName(load.shape))));
    NUMBER(o, load, qEnd);
    NUMBER(o, load, qFace);
    NUMBER(o, load, length);
    return o.Close();
}

std::string BearingObject(const CBearingPressure& p) {
    JsonObject o;
    o.Raw("branch", JsonString(std::string(BranchName(p.branch))));
    NUMBER(o, p, B);
    NUMBER(o, p, d);
    NUMBER(o, p, qm);
    NUMBER(o, p, e);
    NUMBER(o, p, eB);
    NUMBER(o, p, Xn);
    NUMBER(o, p, x0);
    NUMBER(o, p, alphaL);
    NUMBER(o, p, alphaR);
    NUMBER(o, p, qL);
    NUMBER(o, p, qR);
    NUMBER(o, p, q1);
    NUMBER(o, p, q2);
    NUMBER(o, p, qR0);
    NUMBER(o, p, qmax);
    return o.Close();
}

std::string SeismicMemberObject(const CSeismicMember& m) {
    JsonObject o;
    // The member's design values are nested under "design", beside its validity and bar flags.
    o.Raw("design", MemberObject(m.m));
    o.Bool("valid", m.valid);
    o.Bool("barUsable", m.barUsable);
    return o.Close();
}

// The checked, asked and bounded flags are written as booleans, and every numeric field of the
// level is written by name.
std::string SeismicObject(const CSeismicResult& s) {
    JsonObject o;
    o.Bool("asked", s.asked);
    o.Bool("checked", s.checked);
    NUMBER(o, s, kh);
    NUMBER(o, s, theta0);
    o.Bool("bounded", s.bounded);
    NUMBER(o, s, deltaWE);
    NUMBER(o, s, KEA);
    NUMBER(o, s, KEAw);
    NUMBER(o, s, PAE);
    NUMBER(o, s, PAEh);
    NUMBER(o, s, PAEv);
    NUMBER(o, s, dPAE);
    NUMBER(o, s, dPAEh);
    NUMBER(o, s, dPAEv);
    NUMBER(o, s, Ws);
    NUMBER(o, s, ys);
    NUMBER(o, s, yP);
    NUMBER(o, s, A2);
    NUMBER(o, s, A2y);
    NUMBER(o, s, y2);
    NUMBER(o, s, A3);
    NUMBER(o, s, A3y);
    NUMBER(o, s, y3);
    NUMBER(o, s, W3s);
    NUMBER(o, s, HE);
    NUMBER(o, s, MHE);
    NUMBER(o, s, W5E);
    NUMBER(o, s, SWE);
    NUMBER(o, s, MoE);
    NUMBER(o, s, MrE);
    NUMBER(o, s, SWER);
    NUMBER(o, s, MrER);
    NUMBER(o, s, FoE);
    NUMBER(o, s, RHE);
    NUMBER(o, s, SPE);
    NUMBER(o, s, FsE);
    o.Raw("bearing", BearingObject(s.bearing));
    NUMBER(o, s, qu);
    NUMBER(o, s, fc);
    NUMBER(o, s, fs);
    NUMBER(o, s, cw);
    NUMBER(o, s, P1E);
    NUMBER(o, s, P2E);
    o.Raw("wall", SeismicMemberObject(s.wall));
    o.Raw("toeLoad", SlabLoadObject(s.toeLoad));
    o.Raw("toe", SeismicMemberObject(s.toe));
    NUMBER(o, s, Lh);
    o.Raw("heelLoad", SlabLoadObject(s.heelLoad));
    o.Raw("heel", SeismicMemberObject(s.heel));
    o.Bool("overturnOK", s.overturnOK);
    o.Bool("slidingOK", s.slidingOK);
    o.Bool("bearingOK", s.bearingOK);
    return o.Close();
}

// Every value of the calculation, named as in the design result.
std::string ResultObject(const CDesignResult& r) {
    // Fields are written in the order of the calculation. Bearing, members and loads are nested
    // objects, and each seismic level is a full object.
    JsonObject o;
    NUMBER(o, r, KA);
    NUMBER(o, r, KAw);
    NUMBER(o, r, dh);
    NUMBER(o, r, H);
    NUMBER(o, r, Hs);
    NUMBER(o, r, B);
    NUMBER(o, r, b);
    NUMBER(o, r, PA);
    NUMBER(o, r, Ph);
    NUMBER(o, r, Pv);
    NUMBER(o, r, dPA);
    NUMBER(o, r, dPh);
    NUMBER(o, r, dPv);
    NUMBER(o, r, A31);
    NUMBER(o, r, A32);
    NUMBER(o, r, A33);
    NUMBER(o, r, A34);
    NUMBER(o, r, A41);
    NUMBER(o, r, A42);
    NUMBER(o, r, A43);
    NUMBER(o, r, bf);
    NUMBER(o, r, W1);
    NUMBER(o, r, x1);
    NUMBER(o, r, W2);
    NUMBER(o, r, x2);
    NUMBER(o, r, W3);
    NUMBER(o, r, x3);
    NUMBER(o, r, W4);
    NUMBER(o, r, x4);
    NUMBER(o, r, W5);
    NUMBER(o, r, SW);
    NUMBER(o, r, W3r);
    NUMBER(o, r, x3r);
    NUMBER(o, r, Mo);
    NUMBER(o, r, Mr);
    NUMBER(o, r, Fo);
    NUMBER(o, r, SWr);
    NUMBER(o, r, RH);
    NUMBER(o, r, SP);
    NUMBER(o, r, Fs);
    NUMBER(o, r, MrBearing);
    o.Raw("bearing", BearingObject(r.bearing));
    NUMBER(o, r, n);
    NUMBER(o, r, fc);
    NUMBER(o, r, fs);
    NUMBER(o, r, gamma);
    NUMBER(o, r, P1);
    NUMBER(o, r, P2);
    o.Raw("wall", MemberObject(r.wall));
    NUMBER(o, r, Wt);
    NUMBER(o, r, xt);
    o.Raw("toeLoad", SlabLoadObject(r.toeLoad));
    o.Raw("toe", MemberObject(r.toe));
    NUMBER(o, r, Wh);
    NUMBER(o, r, xh);
    NUMBER(o, r, Lh);
    o.Raw("heelLoad", SlabLoadObject(r.heelLoad));
    o.Raw("heel", MemberObject(r.heel));
    o.Bool("overturnOK", r.overturnOK);
    o.Bool("slidingOK", r.slidingOK);
    o.Bool("toeBearingOK", r.toeBearingOK);
    o.Bool("heelBearingOK", r.heelBearingOK);
    o.Bool("bearingOK", r.bearingOK);
    o.Bool("overturnFailure", r.overturnFailure);
    o.Bool("seismicAsked", r.seismicAsked);
    o.Raw("moderate", SeismicObject(r.moderate));
    o.Raw("large", SeismicObject(r.large));
    return o.Close();
}

#undef NUMBER

// Cells are matched to columns by index, so the row needs at least as many cells as there are
// columns. An empty cell is null. A number cell gives its stored value rather than its text, and
// text and verdict cells give their text.
std::string RowObject(const std::vector<CTableColumn>& columns, const CTableRow& row) {
    JsonObject o;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const CTableColumn& column = columns[i];
        const CTableCell& cell = row.cells[i];
        if (cell.empty)
            o.Raw(column.key, "null");
        else if (column.kind == CellKind::Number)
            o.Number(column.key, cell.value);
        else
            o.Text(column.key, cell.text);
    }
    // The full result follows the column values in every row object.
    o.Raw("result", ResultObject(row.result));
    return o.Close();
}

class CJsonFormat : public CTableFormat {
public:
    explicit CJsonFormat(std::vector<CTableColumn> columns) : m_columns(std::move(columns)) {}
    std::string Heading() override { return "["; }
    std::string Row(const CTableRow& row) override {
        // No comma comes before the first object. Three rows give "[", then "\n{…}", ",\n{…}",
        // ",\n{…}", then "\n]\n".
        const char* separator = m_first ? "\n" : ",\n";
        m_first = false;
        return separator + RowObject(m_columns, row);
    }
    std::string End() override { return "\n]\n"; }

private:
    std::vector<CTableColumn> m_columns;
    bool m_first = true;
};

} // namespace

// The format owns its copy of the columns.
std::unique_ptr<CTableFormat> JsonFormat(std::vector<CTableColumn> columns) {
    return std::make_unique<CJsonFormat>(std::move(columns));
}

std::string CaseTableJson(const CCaseTable& table) {
    return WriteTable(*JsonFormat(table.columns), table);
}
