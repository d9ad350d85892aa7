#pragma once
// The rich-text box: text is inserted at the caret in the current selection
// format, and the caret moves after it.
#include <QTextEdit>
#include <string>
#include <vector>

#include "platform/core/char_format.h"

namespace qv::ui {

// Font faces of the layouts mapped to what the set-up installs; the
// monospaced CJK face keeps a Chinese character exactly two columns wide.
QString font_family_for(const std::string& face);

class RichTextBox : public QTextEdit {
    Q_OBJECT
public:
    explicit RichTextBox(QWidget* parent = nullptr);
    void replace_all(const std::string& text);
    void set_selection_format(const CharFormat& f);
    void set_default_format(const CharFormat& f);
    void insert_text(const std::string& text);
    void append_runs(const std::vector<TextRun>& runs);
    // The whole text replaced by these runs in one edit, shown as
    // replace_all("") followed by append_runs shows it, and `lines` merged
    // into the format of every line (as selecting all and merging it would).
    // It leaves nothing to undo.
    void set_runs(const std::vector<TextRun>& runs, const QTextBlockFormat& lines = QTextBlockFormat());
    std::string plain_text() const;
    // The format in force at a 0-based character position (for tests and checks).
    CharFormat format_at(int position) const;
};

}  // namespace qv::ui
