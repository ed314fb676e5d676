// The file dialogs of "開く" and "名前を付けて保存": case files (".tarvo") or any file.
#pragma once

#include <QString>

class QWidget;

class IFileDialogs {
public:
    virtual ~IFileDialogs() = default;

    // The chosen file, or an empty text when the dialog was cancelled. folder: where the
    // dialog starts (empty: the dialog's own choice).
    virtual QString GetOpenFileName(QWidget* parent, const QString& folder) = 0;
    // proposed: the name offered first, with the folder the dialog starts in. A name typed
    // without extension gets ".tarvo".
    virtual QString GetSaveFileName(QWidget* parent, const QString& proposed) = 0;
};

class CQtFileDialogs : public IFileDialogs {
public:
    QString GetOpenFileName(QWidget* parent, const QString& folder) override;
    QString GetSaveFileName(QWidget* parent, const QString& proposed) override;
};
