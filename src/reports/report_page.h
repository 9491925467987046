#pragma once

#include <QLineF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <vector>

namespace albor::reports {

// How a text of a report is drawn; the renderer maps each to a font.
enum class TextStyle {
    Title,           // bold 14 pt
    Coverage,        // 9 pt: what the report covers, under its title
    SectionHeading,  // bold 11 pt
    ColumnHeading,   // bold 8 pt, may wrap inside its box
    Cell,            // 8 pt, drawn smaller when its box is too narrow: never cut
    Total,           // bold 8 pt
    Handwriting,     // bold 9 pt, followed by a ruled line to the end of its box
    PageNumber,      // 8 pt
};

enum class Align { Left, Right };

// A text placed on a page; boxes are in millimetres from the paper's top left corner.
struct PlacedText {
    QRectF box;
    QString text;
    TextStyle style = TextStyle::Cell;
    Align align = Align::Left;
};

struct ReportPage {
    std::vector<PlacedText> texts;
    std::vector<QLineF> rules;  // thin lines, in millimetres
};

// A laid-out report: paper size in millimetres and its pages, in order.
struct ReportPages {
    QSizeF paper;
    bool landscape = true;
    std::vector<ReportPage> pages;
};

}  // namespace albor::reports
