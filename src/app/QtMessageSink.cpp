/*
 * Shows the program's message boxes with QMessageBox over the active window. The program's icon
 * and button choices are mapped onto Qt's, and the pressed button is mapped back onto
 * MessageAnswer or SaveAnswer.
 */
#include "app/QtMessageSink.h"

#include <QApplication>
#include <QMessageBox>

namespace {

int RunBox(QMessageBox::Icon icon, const std::wstring& caption, const std::wstring& text,
           QMessageBox::StandardButtons buttons, QMessageBox::StandardButton escape) {
    QMessageBox box(icon, QString::fromStdWString(caption), QString::fromStdWString(text), buttons,
                    QApplication::activeWindow());
    // Plain text, so that characters resembling markup in a message appear as typed.
    box.setTextFormat(Qt::PlainText);
    // The escape button is the answer given when the box is closed with Esc or the title bar.
    box.setEscapeButton(escape);
    return box.exec();
}

} // namespace

MessageAnswer CQtMessageSink::Show(const std::wstring& caption, const std::wstring& text,
                                   MessageIcon icon, MessageButtons buttons) {
    // Only the question icon maps to Qt's question icon; any other icon shows as a warning.
    const QMessageBox::Icon shown =
        icon == MessageIcon::Question ? QMessageBox::Question : QMessageBox::Warning;
    if (buttons == MessageButtons::Ok) {
        RunBox(shown, caption, text, QMessageBox::Ok, QMessageBox::Ok);
        return MessageAnswer::Ok;
    }
    if (buttons == MessageButtons::YesNoCancel) {
        const int answer =
            RunBox(shown, caption, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                   QMessageBox::Cancel);
        if (answer == QMessageBox::Yes)
            return MessageAnswer::Yes;
        return answer == QMessageBox::No ? MessageAnswer::No : MessageAnswer::Cancel;
    }
    // Any other button choice is treated as Yes and No, and Esc answers No.
    const int answer =
        RunBox(shown, caption, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    return answer == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

// The caption is always the application title; Esc or closing the box answers Cancel.
SaveAnswer CQtMessageSink::AskSave(const std::wstring& text) {
    const int answer =
        RunBox(QMessageBox::Question, kAppTitle, text,
               QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel);
    if (answer == QMessageBox::Yes)
        return SaveAnswer::Save;
    return answer == QMessageBox::No ? SaveAnswer::Discard : SaveAnswer::Cancel;
}
