// The messages of the English translation source (translations/orbil_en.ts) as lupdate writes it:
// source, disambiguation note, translation and whether it is finished.
#pragma once

#include <QFile>
#include <QString>
#include <QXmlStreamReader>
#include <vector>

struct TTsMessage {
    QString source;
    QString comment;
    QString translation;
    bool finished = true;
};

// The text of the element the reader stands on; lupdate writes a carriage return as <byte value="xd"/>.
inline QString tsElementText(QXmlStreamReader& xml)
{
    QString text;
    const QString name = xml.name().toString();
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && xml.name() == QLatin1String("byte"))
            text += QChar(xml.attributes().value("value").toString().toUInt(nullptr, 16));
        else if (xml.isEndElement() && xml.name() == name)
            break;
    }
    return text;
}

// Every message of the file; empty when it cannot be read.
inline std::vector<TTsMessage> readTsFile(const QString& path)
{
    std::vector<TTsMessage> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("message")) {
            messages.emplace_back();
        } else if (!messages.empty() && xml.name() == QLatin1String("source")) {
            messages.back().source = tsElementText(xml);
        } else if (!messages.empty() && xml.name() == QLatin1String("comment")) {
            messages.back().comment = tsElementText(xml);
        } else if (!messages.empty() && xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value("type").toString();
            messages.back().finished = type.isEmpty();
            messages.back().translation = tsElementText(xml);
        }
    }
    if (xml.hasError())
        messages.clear();
    return messages;
}
