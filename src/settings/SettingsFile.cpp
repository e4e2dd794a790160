#include "SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <limits>

namespace {

const QByteArray TrueField = QByteArrayLiteral("#TRUE#");
const QByteArray FalseField = QByteArrayLiteral("#FALSE#");

std::optional<bool> readBoolean(const QByteArray &field)
{
    if (field.compare(TrueField, Qt::CaseInsensitive) == 0)
        return true;
    if (field.compare(FalseField, Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}

std::optional<qint16> readInteger(const QByteArray &field)
{
    if (field.isEmpty())
        return std::nullopt;
    for (qsizetype i = 0; i < field.size(); ++i) {
        const char c = field.at(i);
        const bool sign = i == 0 && field.size() > 1 && c == '-';
        if (!sign && (c < '0' || c > '9'))
            return std::nullopt;
    }
    bool ok = false;
    const int value = field.toInt(&ok);
    if (!ok || value < std::numeric_limits<qint16>::min() ||
        value > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return static_cast<qint16>(value);
}

} // namespace

QString SettingsFilePath(const QString &folder)
{
    return QDir(folder).filePath(QString::fromLatin1(SettingsFileName));
}

QByteArray SettingsFileText(const Settings &settings)
{
    QByteArray line;
    line += settings.KnownCurrent ? TrueField : FalseField;
    line += ',';
    line += settings.NewTransformer ? TrueField : FalseField;
    line += ',';
    line += QByteArray::number(settings.AdvancedMode);
    line += "\r\n";
    return line;
}

std::optional<Settings> ParseSettingsFileText(const QByteArray &content)
{
    // Fields end at a comma or at the end of a line, as they were written.
    QList<QByteArray> fields;
    QByteArray current;
    bool sawEnd = false;
    for (const char c : content) {
        if (c == ',' || c == '\n' || c == '\r') {
            if (!(c == '\n' && sawEnd))
                fields.append(current.trimmed());
            current.clear();
            sawEnd = c == '\r';
            if (fields.size() == 3)
                break;
            continue;
        }
        sawEnd = false;
        current += c;
    }
    if (fields.size() < 3 && !current.isEmpty())
        fields.append(current.trimmed());
    if (fields.size() < 3)
        return std::nullopt;

    const std::optional<bool> knownCurrent = readBoolean(fields.at(0));
    const std::optional<bool> newTransformer = readBoolean(fields.at(1));
    const std::optional<qint16> advancedMode = readInteger(fields.at(2));
    if (!knownCurrent || !newTransformer || !advancedMode)
        return std::nullopt;
    return Settings{*knownCurrent, *newTransformer, *advancedMode};
}

bool LoadSettings(const QString &folder, Settings &settings)
{
    const QString path = SettingsFilePath(folder);
    if (!QFileInfo::exists(path)) {
        QDir().mkpath(folder);
        if (!SaveSettings(folder, settings))
            return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The line is short; a few kilobytes are more than any hand-edited file needs.
    const std::optional<Settings> read = ParseSettingsFileText(file.read(4096));
    if (!read)
        return false;
    settings = *read;
    return true;
}

void DiscardSettingsFile(const QString &folder)
{
    QFile::remove(SettingsFilePath(folder));
}

bool SaveSettings(const QString &folder, const Settings &settings)
{
    QSaveFile file(SettingsFilePath(folder));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(SettingsFileText(settings));
    return file.commit();
}
