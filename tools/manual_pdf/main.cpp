// manual-pdf <text.html> <manual.pdf>: lays out one manual text (UTF-8
// HTML) on A4 pages with the Japanese Gothic face and writes it as PDF,
// page numbers at the foot of each page. Runs without a display
// (QT_QPA_PLATFORM=offscreen).
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextDocument>
#include <cstdio>

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 3) {
    std::fputs("usage: manual-pdf <text.html> <manual.pdf>\n", stderr);
    return 2;
  }
  QFile in(QString::fromLocal8Bit(argv[1]));
  if (!in.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "manual-pdf: cannot read %s\n", argv[1]);
    return 1;
  }
  const QString html = QString::fromUtf8(in.readAll());

  QTextDocument doc;
  QFont face("Noto Sans CJK JP");
  face.setPointSizeF(10.5);
  doc.setDefaultFont(face);
  doc.setDefaultStyleSheet(
      "h1 { font-size: 20pt; margin-bottom: 12px; }"
      "h2 { font-size: 14pt; margin-top: 18px; border-bottom: 1px solid #555; }"
      "h3 { font-size: 11.5pt; margin-top: 10px; }"
      "table { border-collapse: collapse; }"
      "td, th { padding: 3px; }");
  doc.setHtml(html);
  const QRegularExpressionMatch title = QRegularExpression("<title>(.*)</title>").match(html);

  const QString out_name = QString::fromLocal8Bit(argv[2]);
  {
    QPdfWriter pdf(out_name);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    pdf.setResolution(300);
    pdf.setCreator("manual-pdf");
    if (title.hasMatch()) pdf.setTitle(title.captured(1));
    // QTextDocument::print keeps its own 2 cm margin and numbers the pages.
    doc.print(&pdf);
  }
  QFile out(out_name);
  if (!out.exists() || out.size() == 0) {
    std::fprintf(stderr, "manual-pdf: nothing written to %s\n", argv[2]);
    return 1;
  }
  return 0;
}
