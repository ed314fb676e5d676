// The wall figure of the sheet for one section, drawn to fit the widget.
#pragma once

#include "model/RTData.h"

#include <QWidget>

#include <optional>

class CDesignFigure : public QWidget {
public:
    explicit CDesignFigure(QWidget* parent);
    // The section to draw; none leaves the widget blank.
    void SetSection(const std::optional<CRTData>& section);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<CRTData> m_section;
};
