#include "sheet/share_chart.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <functional>

#include "model/numbers.h"
#include "model/page_captions.h"
#include "sheet/html.h"

namespace acfee {
namespace {

// The drawing in user units of the SVG view box.
constexpr double width = 640, height = 270;
// The space around the plot holds the legend above, the fee labels at both sides and the share
// labels below.
constexpr double plot_left = 78, plot_right = 562, plot_top = 44, plot_bottom = 222;
constexpr int lowest_share = 60, highest_share = 100, share_tick = 5;
constexpr int fee_ticks = 5;

// An axis from 0 to a round value at or above the largest fee, in steps of 1, 2, 2.5 or 5 times
// a power of ten.
struct FeeAxis {
  // These defaults serve when no fee is above zero: an axis from 0 to 1 with ticks every 0.25.
  double step = 0.25;
  double top = 1;
};

FeeAxis fee_axis(double largest) {
  // Written as a negation so that NaN also gets the default axis; zero must not reach the
  // logarithm.
  if (!(largest > 0)) return {};
  const double rough = largest / fee_ticks;
  // For a largest fee of 0.83, rough is 0.166 and magnitude 0.1. The factor 2 is the first to
  // reach rough, so the step is 0.2 and the top 0.2 × 5 = 1.
  const double magnitude = std::pow(10, std::floor(std::log10(rough)));
  // Kept when even 5 is too small: a largest fee of 35 gives rough 7 and magnitude 1, so the step
  // is 10 and the top 40.
  double step = 10 * magnitude;
  for (const double factor : {1.0, 2.0, 2.5, 5.0}) {
    if (factor * magnitude >= rough) {
      step = factor * magnitude;
      break;
    }
  }
  return {step, step * std::ceil(largest / step)};
}

// to_chars ignores the locale, so the decimal separator is a point, as SVG needs; a comma would be
// read as a separator between numbers.
std::string coordinate(double value) {
  std::array<char, 32> buffer{};
  const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                 std::chars_format::fixed, 1)
                       .ptr;
  return std::string(buffer.data(), end);
}

// 60 maps to 78, 80 to 320 and 100 to 562. Nothing is clamped, so a share outside that range lands
// outside the plot.
double x_of(double share) {
  return plot_left +
         (share - lowest_share) / (highest_share - lowest_share) * (plot_right - plot_left);
}

// SVG's y grows downwards, hence the subtraction: a fee of 0 lies on plot_bottom and axis.top on
// plot_top. The top must not be zero, which fee_axis ensures.
double y_of(double fee, const FeeAxis& axis) {
  return plot_bottom - fee / axis.top * (plot_bottom - plot_top);
}

std::string text(double x, double y, std::string_view anchor, std::string_view content,
                 std::string_view extra = "") {
  return "<text x=\"" + coordinate(x) + "\" y=\"" + coordinate(y) + "\" text-anchor=\"" +
         std::string(anchor) + "\"" + std::string(extra) + ">" + html::escaped(content) +
         "</text>\n";
}

std::string line(double x1, double y1, double x2, double y2, std::string_view style) {
  return "<line x1=\"" + coordinate(x1) + "\" y1=\"" + coordinate(y1) + "\" x2=\"" +
         coordinate(x2) + "\" y2=\"" + coordinate(y2) + "\" " + std::string(style) + "/>\n";
}

std::string marker(bool round, double x, double y) {
  if (round) {
    return "<circle cx=\"" + coordinate(x) + "\" cy=\"" + coordinate(y) +
           "\" r=\"3.2\" fill=\"#000\"/>\n";
  }
  // Shifted by half its side to centre it on the point. The white fill covers the line beneath.
  return "<rect x=\"" + coordinate(x - 3.2) + "\" y=\"" + coordinate(y - 3.2) +
         "\" width=\"6.4\" height=\"6.4\" fill=\"#fff\" stroke=\"#000\" stroke-width=\"1.3\"/>\n";
}

// One curve: the usage fee solid with filled dots, the base fee dashed with open squares.
struct Curve {
  bool usage;
  std::function<double(const ShareFigures&)> fee;
  FeeAxis axis;
};

// Points are joined in the order given, so the rows must be sorted by share or the line would
// double back. Markers are collected apart and appended after the polyline, so that they paint
// over it.
std::string curve_svg(std::span<const ShareFigures> shares, const Curve& curve) {
  std::string points;
  std::string markers;
  for (const ShareFigures& share : shares) {
    const double x = x_of(share.metered_percent);
    const double y = y_of(curve.fee(share), curve.axis);
    points += coordinate(x) + "," + coordinate(y) + " ";
    markers += marker(curve.usage, x, y);
  }
  const std::string dash = curve.usage ? "" : " stroke-dasharray=\"7 4\"";
  return "<polyline points=\"" + points + "\" fill=\"none\" stroke=\"#000\" stroke-width=\"1.6\"" +
         dash + "/>\n" + markers;
}

std::string fee_axis_svg(const FeeAxis& axis, bool left, std::string_view unit) {
  const double x = left ? plot_left : plot_right;
  std::string svg = text(x, plot_top - 9, "middle", unit);
  svg += line(x, plot_top, x, plot_bottom, "stroke=\"#000\"");
  // Each tick is a multiple of the step, so errors do not add up, and the small tolerance keeps
  // rounding from losing the top tick.
  for (int i = 0; axis.step * i <= axis.top * (1 + 1e-9); ++i) {
    const double fee = axis.step * i;
    const double y = y_of(fee, axis);
    svg += line(x, y, left ? x - 4 : x + 4, y, "stroke=\"#000\"");
    // Grid lines follow the left axis alone; the right axis may have a different number of ticks.
    if (left) svg += line(plot_left, y, plot_right, y, "stroke=\"#ccc\" stroke-width=\"0.6\"");
    svg += text(left ? x - 7 : x + 7, y + 4, left ? "end" : "start", number_text(fee));
  }
  return svg;
}

std::string share_axis_svg() {
  std::string svg = line(plot_left, plot_bottom, plot_right, plot_bottom, "stroke=\"#000\"");
  for (int share = lowest_share; share <= highest_share; share += share_tick) {
    const double x = x_of(share);
    svg += line(x, plot_bottom, x, plot_bottom + 4, "stroke=\"#000\"");
    svg += text(x, plot_bottom + 17, "middle", std::to_string(share));
  }
  svg += text((plot_left + plot_right) / 2, plot_bottom + 36, "middle", "按量收费比例（%）");
  return svg;
}

// The samples repeat the stroke width and dash pattern of curve_svg, so a change of line style
// must be made in both.
std::string legend_svg(std::string_view base_fee_unit) {
  std::string svg;
  const double y = 16;
  svg += line(plot_left, y, plot_left + 34, y, "stroke=\"#000\" stroke-width=\"1.6\"");
  svg += marker(true, plot_left + 17, y);
  svg += text(plot_left + 42, y + 4, "start", "使用费（左轴，元/KWh）");
  const double x = (plot_left + plot_right) / 2 + 20;
  svg += line(x, y, x + 34, y, "stroke=\"#000\" stroke-width=\"1.6\" stroke-dasharray=\"7 4\"");
  svg += marker(false, x + 17, y);
  svg += text(x + 42, y + 4, "start", "基本费（右轴，" + std::string(base_fee_unit) + "）");
  return svg;
}

std::string plant_share_svg(std::span<const ShareFigures> shares) {
  const auto own = std::find_if(shares.begin(), shares.end(),
                                [](const ShareFigures& share) { return share.plant_own; });
  // Without a marked row the chart simply has no plant line; with several, the first counts.
  if (own == shares.end()) return {};
  const double x = x_of(own->metered_percent);
  // The label stands inside the plot, beside the line, on the side with more room.
  const bool right_side = own->metered_percent < (lowest_share + highest_share) / 2.0;
  return line(x, plot_top, x, plot_bottom, "stroke=\"#000\" stroke-dasharray=\"1.5 2.5\"") +
         text(right_side ? x + 5 : x - 5, plot_top + 12, right_side ? "start" : "end",
              "本项目 " + own->metered_percent_text + "%", " font-weight=\"bold\"");
}

}  // namespace

std::string share_chart_svg(std::span<const ShareFigures> shares, std::string_view base_fee_unit) {
  double largest_usage = 0, largest_base = 0;
  for (const ShareFigures& share : shares) {
    largest_usage = std::max(largest_usage, share.prices.usage_fee);
    largest_base = std::max(largest_base, share.prices.base_fee);
  }
  const Curve usage{true, [](const ShareFigures& s) { return s.prices.usage_fee; },
                    fee_axis(largest_usage)};
  const Curve base{false, [](const ShareFigures& s) { return s.prices.base_fee; },
                   fee_axis(largest_base)};

  // The grid comes before the plant's line and the curves, so it stays behind them. The view box
  // lets the drawing scale to the width the page gives it.
  return "<svg viewBox=\"0 0 " + coordinate(width) + " " + coordinate(height) +
         "\" role=\"img\" aria-label=\"按量收费比例与使用费、基本费的关系\" font-size=\"12\">\n" +
         legend_svg(base_fee_unit) + fee_axis_svg(usage.axis, true, captions::usage_fee_unit) +
         fee_axis_svg(base.axis, false, base_fee_unit) + share_axis_svg() +
         plant_share_svg(shares) + curve_svg(shares, usage) + curve_svg(shares, base) + "</svg>\n";
}

}  // namespace acfee
