#pragma once
// Looking at a rich-text box's document as what it shows: its lines with
// their formats and pieces of text, and the pixels it paints.
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <memory>
#include <string>
#include <vector>

namespace qv::test {

struct Piece {
    QString text;
    QTextCharFormat format;
    friend bool operator==(const Piece&, const Piece&) = default;
};
struct Line {
    QTextBlockFormat block_format;
    QTextCharFormat char_format;  // what an empty line is shown in
    std::vector<Piece> pieces;
    friend bool operator==(const Line&, const Line&) = default;
};

inline std::vector<Line> lines_of(const QTextDocument& doc) {
    std::vector<Line> lines;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        Line l{b.blockFormat(), b.charFormat(), {}};
        for (auto it = b.begin(); !it.atEnd(); ++it) l.pieces.push_back({it.fragment().text(), it.fragment().charFormat()});
        lines.push_back(std::move(l));
    }
    return lines;
}

// The document painted onto white at a width, with the text shaped by the
// font's full shaping engine (shaped) or as the formats ask.
inline QImage painted(const QTextDocument& doc, int width, bool force_shaping) {
    std::unique_ptr<QTextDocument> copy(doc.clone());
    copy->setTextWidth(width);
    if (force_shaping) {
        QTextCursor c(copy.get());
        c.select(QTextCursor::Document);
        QTextCharFormat shaped;
        shaped.setFontStyleStrategy(QFont::PreferDefault);
        c.mergeCharFormat(shaped);
    }
    const QSize size(width, static_cast<int>(copy->size().height()) + 1);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    copy->drawContents(&p);
    return image;
}

}  // namespace qv::test
