/*
 * Both dialogs use the case-file and all-files filters and return the first selected path, or an
 * empty text when cancelled or when nothing was selected. Open starts in folder and accepts only
 * an existing file; Save preselects the proposed name.
 */
#include "app/FileDialogs.h"

#include <QFileDialog>

namespace {

// The case files first, then every file.
QStringList Filters() {
    return {QStringLiteral("TARVO Files (*.tarvo)"), QStringLiteral("すべてのファイル (*.*)")};
}

QString Run(QFileDialog& dialog) {
    dialog.setNameFilters(Filters());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

} // namespace

QString CQtFileDialogs::GetOpenFileName(QWidget* parent, const QString& folder) {
    QFileDialog dialog(parent, QString(), folder);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return Run(dialog);
}

QString CQtFileDialogs::GetSaveFileName(QWidget* parent, const QString& proposed) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // A name typed without an extension gets ".tarvo".
    dialog.setDefaultSuffix(QStringLiteral("tarvo"));
    dialog.selectFile(proposed);
    return Run(dialog);
}
