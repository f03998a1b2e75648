// Windows shown offscreen in tests: a host with a GUI, and answering a modal dialog from a timer
// once the call under test has opened it.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <functional>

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

template <typename T> T* child(QWidget* dialog, const char* name) { return dialog->findChild<T*>(name); }
inline void click(QWidget* dialog, const char* button) { child<QPushButton>(dialog, button)->click(); }
