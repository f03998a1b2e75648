// The desktop's list of recently used files (the freedesktop.org bookmark file), which file pickers
// and launchers show.
#include <QDateTime>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QUrl>

#include "MessageHelpers.h"
#include "OutputFile.h"

namespace {

constexpr const char* kBookmarkNs = "http://www.freedesktop.org/standards/desktop-bookmarks";
constexpr const char* kMimeNs = "http://www.freedesktop.org/standards/shared-mime-info";
constexpr const char* kApplication = "orbil";

// XDG_DATA_HOME counts only when set and absolute; otherwise the list lies in ~/.local/share.
QString recentFile()
{
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    if (data.isEmpty() || !QDir::isAbsolutePath(data))
        data = QDir::homePath() + "/.local/share";
    return data + "/recently-used.xbel";
}

// Returns the first child with the tag, creating and appending an empty one when there is none, so
// repeated calls reuse one element.
QDomElement child(QDomElement parent, const QString& tag)
{
    QDomElement e = parent.firstChildElement(tag);
    if (e.isNull()) {
        e = parent.ownerDocument().createElement(tag);
        parent.appendChild(e);
    }
    return e;
}

} // namespace

// Reads the whole list, finds or adds the file's entry, updates its times and this program's
// count, and writes the whole list back.
bool AddToShellRecent(const QString& path)
{
    const QString file = recentFile();
    QDomDocument doc;
    QFile in(file);
    if (in.exists()) {
        // A list that cannot be read is left alone rather than replaced by one entry.
        // Qualified names are kept as they are written (no namespace processing), so that the
        // file's own declarations and prefixes come out unchanged.
        if (!in.open(QIODevice::ReadOnly) || !doc.setContent(&in))
            return false;
        in.close();
    }
    QDomElement root = doc.documentElement();
    // Only a missing file gets here without a root: a file that exists but fails to parse has
    // already returned false. The namespace prefixes are declared as plain attributes, matching
    // the unprocessed names used below.
    if (root.isNull()) {
        doc.appendChild(doc.createProcessingInstruction("xml", "version=\"1.0\" encoding=\"UTF-8\""));
        root = doc.createElement("xbel");
        root.setAttribute("version", "1.0");
        root.setAttribute("xmlns:bookmark", kBookmarkNs);
        root.setAttribute("xmlns:mime", kMimeNs);
        doc.appendChild(root);
    }
    // The entry is found by comparing this string, so the same file must always give the same
    // text: an absolute path, as a fully percent-encoded file URL.
    const QString href = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded);
    // One UTC timestamp with milliseconds serves as added, modified and visited.
    const QString now = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
    QDomElement bookmark;
    // When several bookmarks share the href, the loop keeps the last one.
    for (QDomElement b = root.firstChildElement("bookmark"); !b.isNull(); b = b.nextSiblingElement("bookmark"))
        if (b.attribute("href") == href)
            bookmark = b;
    if (bookmark.isNull()) {
        bookmark = doc.createElement("bookmark");
        bookmark.setAttribute("href", href);
        // added is set only for a new entry; modified and visited are refreshed on every call.
        bookmark.setAttribute("added", now);
        root.appendChild(bookmark);
    }
    bookmark.setAttribute("modified", now);
    bookmark.setAttribute("visited", now);
    QDomElement metadata = child(child(bookmark, "info"), "metadata");
    metadata.setAttribute("owner", "http://freedesktop.org");
    QDomElement mime = metadata.firstChildElement("mime:mime-type");
    if (mime.isNull()) {
        // The MIME type is written only when the entry has none; an existing type is kept.
        mime = doc.createElement("mime:mime-type");
        mime.setAttribute("type", QMimeDatabase().mimeTypeForFile(path).name());
        metadata.appendChild(mime);
    }
    QDomElement applications = metadata.firstChildElement("bookmark:applications");
    if (applications.isNull()) {
        applications = doc.createElement("bookmark:applications");
        metadata.appendChild(applications);
    }
    QDomElement application;
    for (QDomElement a = applications.firstChildElement("bookmark:application"); !a.isNull();
         a = a.nextSiblingElement("bookmark:application"))
        if (a.attribute("name") == kApplication)
            application = a;
    if (application.isNull()) {
        application = doc.createElement("bookmark:application");
        application.setAttribute("name", kApplication);
        application.setAttribute("exec", QString("'%1 %u'").arg(kApplication));
        application.setAttribute("count", 0);
        applications.appendChild(application);
    }
    application.setAttribute("modified", now);
    // QString::toInt gives 0 for a missing or non-numeric count, which then becomes 1.
    application.setAttribute("count", application.attribute("count").toInt() + 1);

    // Creates the data folder when the list is written for the first time.
    QDir().mkpath(QFileInfo(file).absolutePath());
    const QByteArray bytes = doc.toByteArray(2);
    TOutFile out;
    // The result is the one commit gives; a failed create returns false without writing anything.
    if (!out.create(file.toStdString()))
        return false;
    out.write(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return out.commit();
}
