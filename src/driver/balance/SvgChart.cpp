/*
 * Turns a chart's numbers into one SVG string, appended piece by piece. The value ranges are
 * settled first, because the two mapping lambdas and the tick steps all divide by them. Elements
 * are then written back to front, since SVG paints later ones on top: background, title, grid and
 * tick labels, frame, axis labels, and last each series with its legend row.
 */
#include "driver/balance/SvgChart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace driver {
namespace {

constexpr double kWidth = 720, kHeight = 300, kLeft = 60, kRight = 130, kTop = 34, kBottom = 44;

std::string Fmt(const char* format, double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, format, v);
    return buf;
}

// Quotes are left as they are, so the result fits between tags but not inside an attribute value.
std::string Escape(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else if (c == '&') out += "&amp;";
        else out += c;
    }
    return out;
}

// A step of 1, 2 or 5 times a power of ten that gives about `count` ticks.
double NiceStep(double span, int count) {
    // The span must be above zero for the logarithm. A span of 37 with 10 ticks gives raw 3.7 and
    // power 1, so the step is 5.
    const double raw = span / count, power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (raw <= m * power) return m * power;
    return 10 * power;
}

}  // namespace

const std::string& SeriesColour(size_t index) {
    static const std::vector<std::string> colours{"#d62728", "#ff7f0e", "#2ca02c", "#1f77b4", "#9467bd", "#8c564b",
                                                  "#e377c2", "#7f7f7f"};
    return colours[index % colours.size()];
}

std::string ChartSvg(const Chart& c) {
    double yMin = c.yMin, yMax = c.yMax;
    // A range from the data starts at 0 and leaves a tenth of headroom: a highest value of 50
    // gives about 55. With no positive value the top is 1, which keeps the span above zero.
    if (yMax <= yMin) {
        yMin = 0;
        yMax = 0;
        for (const ChartSeries& s : c.series)
            for (double y : s.ys)
                if (std::isfinite(y)) yMax = std::max(yMax, y);
        yMax = yMax > 0 ? yMax * 1.1 : 1;
    }
    // The xs must be in ascending order, as only the first and last are looked at. The range is at
    // least 1 wide, so a single x does not divide by zero.
    const double xMin = c.xs.empty() ? 0 : c.xs.front(), xMax = c.xs.empty() ? 1 : std::max(c.xs.back(), xMin + 1);
    const double plotW = kWidth - kLeft - kRight, plotH = kHeight - kTop - kBottom;
    auto X = [&](double x) { return kLeft + (x - xMin) / (xMax - xMin) * plotW; };
    // SVG's y grows downwards, hence the 1 minus: yMax lands at 34, the top of the plot, and yMin
    // at 256.
    auto Y = [&](double y) { return kTop + (1 - (y - yMin) / (yMax - yMin)) * plotH; };

    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Fmt("%.0f", kWidth) + "\" height=\"" +
                      Fmt("%.0f", kHeight) + "\" viewBox=\"0 0 " + Fmt("%.0f", kWidth) + " " + Fmt("%.0f", kHeight) +
                      "\" font-family=\"sans-serif\" font-size=\"11\">\n";
    svg += "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
    svg += "<text x=\"" + Fmt("%.0f", kWidth / 2) + "\" y=\"18\" text-anchor=\"middle\" font-size=\"14\">" +
           Escape(c.title) + "</text>\n";
    const double yStep = NiceStep(yMax - yMin, 5);
    // Starts at the first multiple of the step inside the range. The small allowance keeps the top
    // tick when repeated adding ends a hair above yMax.
    for (double y = std::ceil(yMin / yStep) * yStep; y <= yMax + 1e-9; y += yStep) {
        svg += "<line x1=\"" + Fmt("%.1f", kLeft) + "\" x2=\"" + Fmt("%.1f", kLeft + plotW) + "\" y1=\"" +
               Fmt("%.1f", Y(y)) + "\" y2=\"" + Fmt("%.1f", Y(y)) + "\" stroke=\"#e0e0e0\"/>\n";
        svg += "<text x=\"" + Fmt("%.1f", kLeft - 6) + "\" y=\"" + Fmt("%.1f", Y(y) + 4) + "\" text-anchor=\"end\">" +
               (c.percent ? Fmt("%.0f%%", y * 100) : Fmt("%g", y)) + "</text>\n";
    }
    // A step below 1 is raised to 1, so x ticks fall on whole numbers.
    const double xStep = std::max(1.0, NiceStep(xMax - xMin, 10));
    for (double x = std::ceil(xMin / xStep) * xStep; x <= xMax + 1e-9; x += xStep)
        svg += "<text x=\"" + Fmt("%.1f", X(x)) + "\" y=\"" + Fmt("%.1f", kTop + plotH + 16) +
               "\" text-anchor=\"middle\">" + Fmt("%g", x) + "</text>\n";
    svg += "<rect x=\"" + Fmt("%.1f", kLeft) + "\" y=\"" + Fmt("%.1f", kTop) + "\" width=\"" + Fmt("%.1f", plotW) +
           "\" height=\"" + Fmt("%.1f", plotH) + "\" fill=\"none\" stroke=\"#444\"/>\n";
    svg += "<text x=\"" + Fmt("%.1f", kLeft + plotW / 2) + "\" y=\"" + Fmt("%.1f", kHeight - 8) +
           "\" text-anchor=\"middle\">" + Escape(c.xLabel) + "</text>\n";
    svg += "<text transform=\"translate(14," + Fmt("%.1f", kTop + plotH / 2) + ") rotate(-90)\" text-anchor=\"middle\">" +
           Escape(c.yLabel) + "</text>\n";
    for (size_t i = 0; i < c.series.size(); ++i) {
        const ChartSeries& s = c.series[i];
        std::string path;
        // Whether the line is being drawn: values 1, NaN, 3 give two separate moves and no line
        // across the gap.
        bool pen = false;
        for (size_t k = 0; k < s.ys.size() && k < c.xs.size(); ++k) {
            if (!std::isfinite(s.ys[k])) {
                pen = false;
                continue;
            }
            path += (pen ? " L" : " M") + Fmt("%.1f", X(c.xs[k])) + "," + Fmt("%.1f", Y(s.ys[k]));
            pen = true;
            // A point with gaps on both sides has no line to show it, so the dot is what makes it
            // visible.
            svg += "<circle cx=\"" + Fmt("%.1f", X(c.xs[k])) + "\" cy=\"" + Fmt("%.1f", Y(s.ys[k])) +
                   "\" r=\"2.5\" fill=\"" + s.colour + "\"/>\n";
        }
        if (!path.empty())
            svg += "<path d=\"" + path + "\" fill=\"none\" stroke=\"" + s.colour + "\" stroke-width=\"1.8\"/>\n";
        // Legend rows are 16 apart: the first at 44, the second at 60.
        const double ly = kTop + 10 + 16 * static_cast<double>(i);
        svg += "<line x1=\"" + Fmt("%.1f", kLeft + plotW + 12) + "\" x2=\"" + Fmt("%.1f", kLeft + plotW + 30) +
               "\" y1=\"" + Fmt("%.1f", ly) + "\" y2=\"" + Fmt("%.1f", ly) + "\" stroke=\"" + s.colour +
               "\" stroke-width=\"3\"/>\n";
        svg += "<text x=\"" + Fmt("%.1f", kLeft + plotW + 34) + "\" y=\"" + Fmt("%.1f", ly + 4) + "\">" +
               Escape(s.name) + "</text>\n";
    }
    svg += "</svg>\n";
    return svg;
}

}  // namespace driver
