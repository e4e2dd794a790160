// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/DesignFileCommands.h"

#include "core/WindingCheckInputs.h"
#include "core/WindingConstants.h"
#include "core/WindingQuantities.h"

#include "core/WindingSet.h"
#include "core/WireTable.h"
#include "platform/MessageBoxAdapter.h"
#include "platform/ProgramMessages.h"
#include "storage/RecentFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Why the file's bytes could not be had, for the user; nothing when they could.
QString unreadableReason(const QFileInfo &info)
{
    if (!info.exists())
        return QStringLiteral("ne postoji");
    if (info.isDir())
        return QStringLiteral("to je mapa, a ne datoteka");
    // A FIFO would wait for a writer and a device never ends: only a plain file is read.
    if (!info.isFile())
        return QStringLiteral("to nije obična datoteka");
    return QString();
}

} // namespace

DesignFileLimits designFileLimits()
{
    // The check's own ranges: a file holds nothing the check's fields or its table of
    // windings would refuse, and everything they take opens again.
    const auto range = [](WindingField field) {
        const FieldRange &r = WindingFieldTable[field].range;
        return NumberRange{r.low, r.high};
    };
    const auto column = [](WindingColumn c) {
        const FieldRange &r = WindingColumns[c].range;
        return NumberRange{r.low, r.high};
    };
    DesignFileLimits limits;
    limits.tongue = {TongueQuantity.range.low, TongueQuantity.range.high};
    limits.windowWidth = range(FieldWindowWidth);
    limits.windowHeight = range(FieldWindowHeight);
    limits.stackHeight = {StackQuantity.range.low, StackQuantity.range.high};
    limits.steelLoss = range(FieldCoreLoss);
    limits.bobbinWall = range(FieldBobbinWall);
    limits.margin = range(FieldMargin);
    limits.layerInsulation = range(FieldLayerInsulation);
    limits.windingInsulation = range(FieldWindingInsulation);
    limits.stackingFactor = range(FieldStackingFactor);
    limits.ambient = range(FieldAmbient);
    limits.voltage = column(ColumnVoltage);
    limits.load = column(ColumnCurrent);
    // A chosen wire is one of the table's.
    limits.wire = {StandardWires.front().nominal, StandardWires.back().nominal};
    limits.minStrands = static_cast<int>(WindingColumns[ColumnStrands].range.low);
    limits.maxStrands = static_cast<int>(WindingColumns[ColumnStrands].range.high);
    limits.maxSecondaries = MostSecondaries;
    return limits;
}

std::optional<DesignDocument> OpenDesignFile(QWidget *parent, const Desktop &desktop,
                                             const QString &path)
{
    const DesignFileLimits limits = designFileLimits();
    const QFileInfo info(path);
    QString reason = unreadableReason(info);
    QByteArray bytes;
    if (reason.isEmpty()) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            reason =
                info.isReadable() ? file.errorString() : QStringLiteral("nema dozvole za čitanje");
        } else {
            // One byte past the largest design is enough for the reader to refuse a file
            // that is too big, without holding all of it.
            bytes = file.read(limits.maxFileSize + 1);
            if (file.error() != QFileDevice::NoError)
                reason = file.errorString();
        }
    }
    if (!reason.isEmpty()) {
        showMessage(desktop, parent, MessageBoxAdapter::Icon::Error,
                    QStringLiteral("Datoteka „%1“ se ne može pročitati: %2.")
                        .arg(QDir::toNativeSeparators(path), reason));
        return std::nullopt;
    }

    DesignFileRead read = readDesignFile(bytes, limits);
    if (!read.document) {
        showMessage(desktop, parent, MessageBoxAdapter::Icon::Error, read.error);
        return std::nullopt;
    }
    return std::move(read.document);
}

void rememberDesignFile(const Desktop &desktop, const QString &path)
{
    // The list only offers files to open again: one that cannot be saved costs the user
    // nothing of the design, so it is not worth a message.
    const QString folder = desktop.programFolder;
    saveRecentFiles(folder,
                    withRecentFile(readRecentFiles(folder), QFileInfo(path).absoluteFilePath()));
}
