#pragma once
// A line chart as inline SVG: a few series over one x axis, with axes, ticks, a
// legend and a title; points without a value (NaN) break the line. No scripts, no
// outside files: the page that holds it needs nothing else to be read.
#include <string>
#include <vector>

namespace driver {

struct ChartSeries {
    std::string name;
    std::string colour;  // any SVG colour, e.g. "#1f77b4"
    std::vector<double> ys;  // one per x
};

struct Chart {
    std::string title, xLabel, yLabel;
    std::vector<double> xs;
    std::vector<ChartSeries> series;
    double yMin = 0, yMax = 1;  // yMax <= yMin: from the data
    bool percent = false;       // y ticks as percentages of 1
};

std::string ChartSvg(const Chart& chart);

// Colours that stay apart for a few series.
const std::string& SeriesColour(size_t index);

}  // namespace driver
