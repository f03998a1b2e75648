// Windows shown offscreen in tests: a host with a GUI, and answering a modal dialog from a timer
// once the call under test has opened it.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "TestSupport.h"

class TGuiHost : public TTestHost {
public:
    using TTestHost::TTestHost;
    bool hasGui() const override { return true; }
    void processMessages() override
    {
        ++messageCalls;
        QApplication::processEvents();
        if (onMessages)
            onMessages();
    }
    std::function<void()> onMessages;
};

// Calls `open`, which shows a modal dialog; `act` gets that dialog once it is shown and decides how
// it closes. Fails the test when no dialog came up.
inline void answerModalDialog(const std::function<void()>& open, const std::function<void(QWidget*)>& act)
{
    bool shown = false;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        shown = true;
        act(dialog);
    });
    timer.start(0);
    open();
    EXPECT_TRUE(shown) << "the dialog was not shown";
}

// Readable failure messages for Qt's strings.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

template <typename T> T* child(QWidget* dialog, const char* name) { return dialog->findChild<T*>(name); }
inline void click(QWidget* dialog, const char* button) { child<QPushButton>(dialog, button)->click(); }

// A modal dialog as it was shown: its caption and its text (a question's or a message's).
struct TShownDialog {
    QString caption;
    QString text;
};

// Calls `open`; each modal dialog it shows is answered by clicking the button named by the next
// entry of `answers` ("BitBtn1" Ja or OK, "BitBtn2" Nein, "BitBtn3" Abbrechen); dialogs beyond the
// answers are rejected. Returns every dialog that was shown, in order.
inline std::vector<TShownDialog> answerDialogs(const std::function<void()>& open, std::vector<std::string> answers)
{
    std::vector<TShownDialog> shown;
    std::size_t next = 0;
    QTimer timer;
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || !dialog->isVisible())
            return;
        const QLabel* label = dialog->findChild<QLabel*>("Question");
        if (!label)
            label = dialog->findChild<QLabel*>("Label1");
        shown.push_back({dialog->windowTitle(), label ? label->text() : QString()});
        if (next < answers.size())
            click(dialog, answers[next++].c_str());
        else
            static_cast<QDialog*>(dialog)->reject();
    });
    timer.start();
    open();
    return shown;
}
