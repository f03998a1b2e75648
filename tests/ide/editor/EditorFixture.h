// An editor window shown offscreen with its own settings, the message dialogs and the engine.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <memory>

#include "CodeEditorForm.h"
#include "EditorPaintBox.h"
#include "GlobalOptionsUnit.h"
#include "MessageHelpers.h"
#include "TestSupport.h"

class EditorFixture : public ::testing::Test {
protected:
    EditorFixture() : host(ORBIL_BIN_DIR)
    {
        settings.SetFont("Courier New");
        settings.SetFontSize(10);
        form = std::make_unique<TCodeEditForm>(settings, &host);
        form->resize(400, 300);
    }

    // Opens a file with the given text (written to a temporary folder) and shows the window.
    TEditDataEntry& open(const std::string& text, const std::string& name = "prog.asm", bool assembler = true)
    {
        writeFile(dir.file(name), text);
        form->OpenFile(QString::fromStdString(dir.file(name)), assembler, TCodeEditForm::kActivate);
        show();
        return *form->Current();
    }
    void show()
    {
        if (!form->isVisible()) {
            form->show();
            form->resize(400, 300);
        }
        QApplication::processEvents();
        form->PaintBox1->setFocus();
    }
    void key(int k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(form->PaintBox1, Qt::Key(k), m); }
    // The caret as (line, column).
    std::pair<int, int> caret() const { return {form->Current()->CaretLine, form->Current()->CaretCol}; }

    TTempDir dir;
    TTestHost host;
    TMessageDialogs dialogs;
    TLocalOptions settings;
    std::unique_ptr<TCodeEditForm> form;
};
