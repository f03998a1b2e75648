// Text of the settings and project files.
#include "SettingsText.h"

#include <QStringDecoder>

#include "QtAnsi.h"

QString decodeSettingsText(const std::string& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    // A single invalid UTF-8 sequence makes the whole byte string be reread as Windows-1252, never
    // a mix of both.
    return utf8.hasError() ? fromAnsi(bytes) : text;
}

std::string encodeSettingsText(const QString& text) { return text.toStdString(); }
