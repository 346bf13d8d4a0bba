#include "notices_pdf/notices_pdf.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>

namespace acfee {

namespace {

// The notices page's own margins (its @page rule) and the room between two notices.
constexpr double top_margin_mm = 10;
constexpr double side_margin_mm = 14;
constexpr double gap_mm = 5;
constexpr double padding_mm = 2.5;  // inside a notice's frame, as the page pads it

QString qt_text(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// The page's look in the terms QTextDocument knows: its parser stops at the browser's rules of
// the notices page (page boxes, flexible rows, lengths in millimetres), so the PDF restates that
// style in points and collapsed cell borders. The content is the page's own fragments.
constexpr std::string_view document_style = R"(
h1 { font-size: 14pt; font-weight: bold; text-align: center; margin-top: 0; margin-bottom: 2pt; }
h2 { font-size: 11pt; font-weight: bold; margin-top: 8pt; margin-bottom: 3pt; }
p { margin-top: 3px; margin-bottom: 3px; }
table { border-collapse: collapse; border-width: 0.5px; border-style: solid; border-color: #000;
  margin-top: 2pt; margin-bottom: 2pt; }
th, td { border-width: 0.5px; border-style: solid; border-color: #000; padding: 1pt 3pt; }
th { font-weight: bold; background-color: #eee; }
.figure { text-align: right; }
.total { font-size: 10.5pt; font-weight: bold; margin-top: 3pt; margin-bottom: 3pt; }
.sum td { font-weight: bold; }
.note { font-size: 8pt; }
.explain { font-size: 8.5pt; }
)";

// The page's faces, first the one its positions were made for: 宋体 on Windows, AR PL UMing (the
// Debian package's dependency) elsewhere, then any Chinese face there is.
QFont notice_font() {
  QFont font;
  font.setFamilies({QStringLiteral("宋体"), QStringLiteral("SimSun"),
                    QStringLiteral("AR PL UMing CN"), QStringLiteral("Noto Serif CJK SC"),
                    QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Zen Hei"),
                    QStringLiteral("Droid Sans Fallback")});
  font.setPointSizeF(9);
  return font;
}

double pixels(double millimetres, const QPaintDevice& device) {
  return millimetres / 25.4 * device.logicalDpiY();
}

// One fragment of the page, laid out `width` wide for `device`'s resolution.
std::unique_ptr<QTextDocument> laid_out(const std::string& fragment, QPaintDevice& device,
                                        double width) {
  auto document = std::make_unique<QTextDocument>();
  document->documentLayout()->setPaintDevice(&device);
  document->setDefaultFont(notice_font());
  document->setDefaultStyleSheet(qt_text(document_style));
  // The document's own lengths are in pixels of 96 to the inch, which it scales to the device.
  document->setDocumentMargin(padding_mm / 25.4 * 96);
  document->setHtml(qt_text(fragment));
  document->setTextWidth(width);
  return document;
}

// A notice in its half of the page: framed, and drawn smaller when it is taller than the half.
void paint_notice(QPainter& painter, QTextDocument& notice, double top, double slot_height) {
  const QSizeF size = notice.size();
  const double scale = std::min(1.0, slot_height / size.height());
  painter.save();
  painter.translate(0, top);
  painter.scale(scale, scale);
  notice.drawContents(&painter);
  painter.setPen(QPen(Qt::black, pixels(0.28, *painter.device())));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRectF(QPointF(0, 0), size));
  painter.restore();
}

// The pages as they are filled: a new one only once the open one has something on it.
class PageFeed {
 public:
  explicit PageFeed(QPagedPaintDevice& device) : device_(device) {}

  bool next() {
    if (!used_) return used_ = true;
    return device_.newPage();
  }

 private:
  QPagedPaintDevice& device_;
  bool used_ = false;
};

// A closing section on pages of its own, as many as it needs.
bool paint_section(QPainter& painter, PageFeed& pages, QTextDocument& section, QSizeF page) {
  section.setPageSize(page);
  for (int at = 0; at < section.pageCount(); ++at) {
    if (!pages.next()) return false;
    painter.save();
    painter.translate(0, -at * page.height());
    section.drawContents(&painter, QRectF(QPointF(0, at * page.height()), page));
    painter.restore();
  }
  return true;
}

// Qt's own notes (the runtime folder it makes up, fonts it looks for) are not the console
// program's to show.
void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

// A QGuiApplication for the time of a call that has none: fonts and painting need one.
class GuiForTheCall {
 public:
  GuiForTheCall() {
    if (QCoreApplication::instance() != nullptr) return;
    previous_handler_ = qInstallMessageHandler(quiet);
#ifndef Q_OS_WIN
    // No display is needed to write a file: the offscreen platform still has every font.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) argc_ = 3;
#endif
    application_ = std::make_unique<QGuiApplication>(argc_, arguments_.data());
  }
  ~GuiForTheCall() {
    if (!application_) return;
    application_.reset();
    qInstallMessageHandler(previous_handler_);
  }
  GuiForTheCall(const GuiForTheCall&) = delete;
  GuiForTheCall& operator=(const GuiForTheCall&) = delete;

 private:
  QtMessageHandler previous_handler_ = nullptr;
  std::array<char, 11> name_{"acfee-calc"};
  std::array<char, 10> option_{"-platform"};
  std::array<char, 10> platform_{"offscreen"};
  std::array<char*, 4> arguments_{name_.data(), option_.data(), platform_.data(), nullptr};
  int argc_ = 1;
  std::unique_ptr<QGuiApplication> application_;
};

QString file_name(const std::filesystem::path& file) {
#ifdef Q_OS_WIN
  return QString::fromStdWString(file.wstring());
#else
  return QFile::decodeName(file.c_str());
#endif
}

}  // namespace

bool paint_notices(const NoticesParts& parts, QPagedPaintDevice& device,
                   const NoticesPdfProgress& progress) {
  device.setPageLayout(
      QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                  QMarginsF(side_margin_mm, top_margin_mm, side_margin_mm, top_margin_mm),
                  QPageLayout::Millimeter));
  QPainter painter;
  if (!painter.begin(&device)) return false;
  const QRectF page = device.pageLayout().paintRectPixels(device.logicalDpiY());
  const double slot_height = (page.height() - pixels(gap_mm, device)) / 2;
  PageFeed pages(device);
  for (std::size_t at = 0; at < parts.notices.size(); ++at) {
    const bool upper = at % 2 == 0;
    if (upper && !pages.next()) return false;
    auto notice = laid_out(parts.notices[at], device, page.width());
    paint_notice(painter, *notice, upper ? 0 : page.height() - slot_height, slot_height);
    if (progress && !progress(at + 1, parts.notices.size())) return false;
  }
  for (const std::string& fragment : parts.closing) {
    auto section = laid_out(fragment, device, page.width());
    if (!paint_section(painter, pages, *section, page.size())) return false;
  }
  return painter.end();
}

std::string write_notices_pdf(const std::filesystem::path& file, const NoticesParts& parts,
                              const NoticesPdfProgress& progress) {
  const GuiForTheCall gui;
  QFile out(file_name(file));
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return out.errorString().toStdString();
  {
    QPdfWriter writer(&out);
    writer.setTitle(qt_text(parts.title));
    writer.setCreator(QStringLiteral("acfee"));
    if (!paint_notices(parts, writer, progress)) {
      return progress ? "stopped" : "the pages could not be painted";
    }
  }
  out.close();
  if (out.error() != QFileDevice::NoError) return out.errorString().toStdString();
  return {};
}

}  // namespace acfee
