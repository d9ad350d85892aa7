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
    const QString family = font_family_for(f.font);
    const bool mono = family.contains(QStringLiteral("Mono"));
    q.setFontFamilies({family});
    q.setFontFixedPitch(mono);
    // Han characters and ASCII in the monospaced face come out the same
    // with or without the shaping engine; without it a chart of a thousand
    // coloured runs lays out several times faster.
    if (mono) q.setFontStyleStrategy(QFont::PreferNoShaping);
    q.setFontPointSize(f.size_pt > 0 ? f.size_pt : 9);
    q.setFontWeight((f.effects & CharFormat::bold) ? QFont::Bold : QFont::Normal);
    q.setFontItalic(f.effects & CharFormat::italic);
    q.setFontUnderline(f.effects & CharFormat::underline);
    q.setFontStrikeOut(f.effects & CharFormat::strike_out);
    if (f.offset_pt > 0) q.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    else if (f.offset_pt < 0) q.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    if (f.colour) q.setForeground(qcolor(*f.colour));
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

namespace {
// Each run goes in as set_selection_format and insert_text would put it:
// the format also becomes that of the line the caret stands on while it is
// empty. The caller holds an edit block, so the document is laid out once,
// at its end, not after every run (a chart writes about a thousand).
QTextCharFormat insert_runs(QTextCursor& c, const std::vector<TextRun>& runs) {
    // A chart uses a handful of formats for a thousand runs.
    std::vector<std::pair<const CharFormat*, QTextCharFormat>> made;
    auto qt_format = [&made](const CharFormat& f) -> const QTextCharFormat& {
        for (const auto& [mine, q] : made)
            if (*mine == f) return q;
        made.emplace_back(&f, to_qt(f));
        return made.back().second;
    };
    // Neighbours of one format go in as one piece: the document joins them
    // anyway, and the format they set on an empty line is the same. A "\r"
    // ending one run and a "\n" opening the next stay apart: joined they
    // would make one line end instead of two.
    auto joins = [](const std::string& text, const TextRun& next) {
        return !(!text.empty() && text.back() == '\r' && !next.text.empty() && next.text.front() == '\n');
    };
    QTextCharFormat q;
    std::size_t i = 0;
    while (i < runs.size()) {
        const CharFormat& f = runs[i].format;
        std::string text = runs[i].text;
        for (++i; i < runs.size() && runs[i].format == f && joins(text, runs[i]); ++i) text += runs[i].text;
        q = qt_format(f);
        c.setCharFormat(q);
        c.insertText(qs(text), q);
    }
    return q;
}
}  // namespace

void RichTextBox::append_runs(const std::vector<TextRun>& runs) {
    if (runs.empty()) return;
    QTextCursor c = textCursor();
    c.beginEditBlock();
    const QTextCharFormat last = insert_runs(c, runs);
    c.endEditBlock();
    setTextCursor(c);
    setCurrentCharFormat(last);
}

void RichTextBox::set_runs(const std::vector<TextRun>& runs, const QTextBlockFormat& lines) {
    auto merge_lines = [this, &lines] {
        if (lines.properties().isEmpty()) return;
        QTextCursor all(document());
        all.select(QTextCursor::Document);
        all.mergeBlockFormat(lines);
    };
    if (runs.empty()) {
        replace_all("");
        merge_lines();
        document()->clearUndoRedoStacks();
        return;
    }
    QTextCursor c(document());
    c.beginEditBlock();
    c.select(QTextCursor::Document);
    c.removeSelectedText();
    // What is left is the first line, formatted as in an emptied box.
    c.setBlockFormat(QTextBlockFormat());
    const QTextCharFormat last = insert_runs(c, runs);
    merge_lines();
    c.endEditBlock();
    // As after replace_all, nothing earlier is left to undo: a box redrawn
    // on every cast would otherwise keep every text it ever showed.
    document()->clearUndoRedoStacks();
    setTextCursor(c);
    setCurrentCharFormat(last);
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
    if (q.hasProperty(QTextFormat::ForegroundBrush)) f.colour = colour_of(q.foreground().color());
    return f;
}

}  // namespace qv::ui
