#pragma once
// Web pages of a test's own, in a temporary folder removed at the end, so a
// browser test needs no network.
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>
#include <string>

namespace qv::test {

class LocalPages {
public:
    bool valid() const { return dir_.isValid(); }
    QString path(const char* name) const { return dir_.filePath(QString::fromUtf8(name)); }
    // Writes a page (or any file) of that name; false when it cannot.
    bool write(const char* name, const char* content) const {
        QFile f(path(name));
        return f.open(QIODevice::WriteOnly) && f.write(content) >= 0;
    }
    // The address a browser loads the file of that name by.
    std::string url_of(const char* name) const { return QUrl::fromLocalFile(path(name)).toString().toStdString(); }

private:
    QTemporaryDir dir_;
};

}  // namespace qv::test
