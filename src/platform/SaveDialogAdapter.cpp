// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SaveDialogAdapter.h"

#include <QFileDialog>

namespace {

// Qt ships no Bosnian texts for its own dialog; the labels the user reads first are ours.
// Returns the file chosen, nothing when the user cancels.
std::optional<QString> chosenFile(QFileDialog &dialog, const QString &accept)
{
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Traži u:"));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Ime datoteke:"));
    dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Vrsta datoteke:"));
    dialog.setLabelText(QFileDialog::Accept, accept);
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Otkaži"));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty() || files.constFirst().isEmpty())
        return std::nullopt;
    return files.constFirst();
}

} // namespace

std::optional<QString> QtSaveDialogAdapter::askPath(QWidget *parent, const Request &request)
{
    QFileDialog dialog(parent, request.title, request.folder, request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    // The command asks its own question before it replaces a file.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    return chosenFile(dialog, QStringLiteral("Sačuvaj"));
}

std::optional<QString> QtSaveDialogAdapter::askOpenPath(QWidget *parent, const Request &request)
{
    QFileDialog dialog(parent, request.title, request.folder, request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return chosenFile(dialog, QStringLiteral("Otvori"));
}
