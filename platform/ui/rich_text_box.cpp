#include "platform/ui/rich_text_box.h"

#include <QTextBlock>
#include <QTextCursor>

#include "platform/ui/controls.h"

namespace qv::ui {

QString font_family_for(const std::string& face) {
    if (face == "宋体" || face == "新宋体" || face == "仿宋" || face == "Fixedsys" || face == "Courier New")
        return QStringLiteral("Noto Sans Mono CJK SC");
    if (face.empty()) return QStringLiteral("Noto Sans CJK SC");
    if (face == "黑体" || face == "微软雅黑" || face == "楷体" || face == "隶书")
        return QStringLiteral("Noto Sans CJK SC");
    return qs(face);
}

namespace {
QTextCharFormat to_qt(const CharFormat& f) {
    QTextCharFormat q;
    q.setFontFamilies({font_family_for(f.font)});
    q.setFontFixedPitch(font_family_for(f.font).contains(QStringLiteral("Mono")));
    q.setFontPointSize(f.size_pt > 0 ? f.size_pt : 9);
    q.setFontWeight((f.effects & CharFormat::bold) ? QFont::Bold : QFont::Normal);
    q.setFontItalic(f.effects & CharFormat::italic);
    q.setFontUnderline(f.effects & CharFormat::underline);
    q.setFontStrikeOut(f.effects & CharFormat::strike_out);
    if (f.offset_pt > 0) q.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    else if (f.offset_pt < 0) q.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    if (f.colour != kAutomaticColour) q.setForeground(colour_from_bgr(f.colour));
    else q.clearForeground();
    return q;
}
}  // namespace

RichTextBox::RichTextBox(QWidget* parent) : QTextEdit(parent) {
    setAcceptRichText(false);
    setLineWrapMode(QTextEdit::WidgetWidth);
}

void RichTextBox::replace_all(const std::string& text) {
    setPlainText(qs(text));
    moveCursor(QTextCursor::End);
}

void RichTextBox::set_selection_format(const CharFormat& f) {
    QTextCursor c = textCursor();
    c.setCharFormat(to_qt(f));
    setTextCursor(c);
    setCurrentCharFormat(to_qt(f));
}

void RichTextBox::set_default_format(const CharFormat& f) {
    QTextCharFormat q = to_qt(f);
    document()->setDefaultFont(q.font());
    QTextCursor c(document());
    c.select(QTextCursor::Document);
    c.mergeCharFormat(q);
    setCurrentCharFormat(q);
}

void RichTextBox::insert_text(const std::string& text) {
    QTextCursor c = textCursor();
    c.insertText(qs(text), currentCharFormat());
    setTextCursor(c);
}

void RichTextBox::append_runs(const std::vector<TextRun>& runs) {
    for (const TextRun& r : runs) {
        set_selection_format(r.format);
        insert_text(r.text);
    }
}

std::string RichTextBox::plain_text() const { return ss(toPlainText()); }

CharFormat RichTextBox::format_at(int position) const {
    QTextCursor c(document());
    c.setPosition(position);
    c.setPosition(position + 1, QTextCursor::KeepAnchor);
    QTextCharFormat q = c.charFormat();
    CharFormat f;
    QStringList fams = q.fontFamilies().toStringList();
    f.font = fams.isEmpty() ? std::string() : ss(fams.front());
    f.size_pt = q.fontPointSize();
    f.effects = (q.fontWeight() >= QFont::Bold ? CharFormat::bold : 0) | (q.fontItalic() ? CharFormat::italic : 0) |
                (q.fontUnderline() ? CharFormat::underline : 0) | (q.fontStrikeOut() ? CharFormat::strike_out : 0);
    f.colour = q.hasProperty(QTextFormat::ForegroundBrush) ? bgr_from_colour(q.foreground().color()) : kAutomaticColour;
    return f;
}

}  // namespace qv::ui
