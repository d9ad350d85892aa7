/*
 * Finds controls under a root widget, by object name or by a "tag" property, and reads or writes
 * their text, checked state and enabled state. The root is held in a QPointer, so a destroyed
 * window reads as null and every lookup throws. Name lookups go through a cache of last hits kept
 * for one root at a time and checked again on each use. Each failure throws std::logic_error.
 */
#include "platform/driver/named_controls.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTextEdit>
#include <unordered_map>

#include "platform/core/text.h"

namespace qv::ui {
namespace {
QPointer<QWidget>& window_ref() {
    static QPointer<QWidget> w;
    return w;
}
}  // namespace

void set_lookup_root(QWidget* w) { window_ref() = w; }
QWidget* lookup_root() { return window_ref().data(); }

namespace {
// Where each name was found last: the sweeps reach controls by name many
// thousands of times, and a search walks every control of the window. An
// entry counts only while its control is alive, inside the same window and
// still of that name.
struct NameCache {
    QPointer<QWidget> root;
    std::unordered_map<std::string, QPointer<QWidget>> found;
};
NameCache& name_cache() {
    static NameCache c;
    return c;
}
}  // namespace

QWidget* find_control(const char* name) {
    QWidget* root = lookup_root();
    if (!root) throw std::logic_error("no widget to look controls up in");
    NameCache& cache = name_cache();
    // A new root drops every cached hit, so no entry found under an earlier root can answer for
    // this one.
    if (cache.root != root) {
        cache.root = root;
        cache.found.clear();
    }
    const QString n = QString::fromUtf8(name);
    // The root is matched by its own name first, since findChild searches only its descendants.
    if (root->objectName() == n) return root;
    if (const auto it = cache.found.find(name); it != cache.found.end()) {
        QWidget* w = it->second.data();
        // A cached control counts only while it is alive, still below the root and still of that
        // name; otherwise the entry is erased and the full search runs.
        if (w && root->isAncestorOf(w) && w->objectName() == n) return w;
        cache.found.erase(it);
    }
    // The search walks all descendants recursively, and its hit is remembered for later calls.
    QWidget* w = root->findChild<QWidget*>(n);
    if (!w) throw std::logic_error(std::string("no control named ") + name);
    cache.found.emplace(name, w);
    return w;
}

namespace {
bool has_tag(const QWidget* w, int n) {
    const QVariant tag = w->property("tag");
    // The tag is read the way typed boxes are: "12.9" and full-width "１２" both give 12, and a tag
    // with no number gives 0, so it matches n == 0.
    return tag.isValid() && qv::typed_whole_number(tag.toString().toStdString()) == n;
}

}  // namespace

QWidget* find_unit_by_tag(int n) {
    QWidget* root = lookup_root();
    if (!root) throw std::logic_error("no widget to look controls up in");
    // No cache here: each call walks every child again.
    for (QWidget* w : root->findChildren<QWidget*>())
        if (has_tag(w, n)) return w;
    throw std::logic_error("no control with tag " + std::to_string(n));
}

std::string text_of(const char* name) {
    QWidget* w = find_control(name);
    if (auto* c = qobject_cast<QComboBox*>(w)) return ss(c->currentText());
    if (auto* e = qobject_cast<QLineEdit*>(w)) return ss(e->text());
    if (auto* l = qobject_cast<QLabel*>(w)) return ss(l->text());
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return ss(b->text());
    if (auto* t = qobject_cast<QTextEdit*>(w)) return ss(t->toPlainText());
    throw std::logic_error(std::string("control has no text: ") + name);
}

void set_text(const char* name, const std::string& text) {
    QWidget* w = find_control(name);
    const QString t = qs(text);
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        // On an editable combo the edit text is the value; setCurrentText on a non-editable one
        // changes the chosen item only when an item has that text.
        if (c->isEditable()) c->setEditText(t);
        else c->setCurrentText(t);
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setText(t);
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        l->setText(t);
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        b->setText(t);
    } else if (auto* te = qobject_cast<QTextEdit*>(w)) {
        te->setPlainText(t);
    } else {
        throw std::logic_error(std::string("control has no text: ") + name);
    }
}

bool is_checked(const char* name) { return control<QAbstractButton>(name)->isChecked(); }

void set_checked(const char* name, bool on) { set_checked(control<QAbstractButton>(name), on); }

void set_enabled(const char* name, bool on) { find_control(name)->setEnabled(on); }

}  // namespace qv::ui
