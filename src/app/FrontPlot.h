// The front of an automatic design as a scatter plot: concrete volume across, steel mass up,
// the chosen section marked.
#pragma once

#include <QWidget>

#include <optional>
#include <vector>

class CFrontPlot : public QWidget {
public:
    explicit CFrontPlot(QWidget* parent);

    struct CPoint {
        double volume; // m^3/m
        double steel;  // kg/m
    };
    // The points by increasing volume and the place of the chosen one.
    void SetPoints(const std::vector<CPoint>& points, std::optional<std::size_t> chosen);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<CPoint> m_points;
    std::optional<std::size_t> m_chosen;
};
