// The assembler information window: what the last run made, with its error and warning counts,
// sizes and status. The run commands fill it; Information shows it.
#pragma once

#include <QDialog>

#include "ASMSpecialInfo.h"

class QLabel;
class QPushButton;

class TASMInfoForm : public QDialog {
public:
    explicit TASMInfoForm(QWidget* parent = nullptr);

    // Shows the record of a run; a syntax check has no code size. A start address below 0 (no code)
    // reads "keine".
    void Fill(const TASMSpecialInfo& info, bool syntaxCheck, const QString& status);

    QLabel* OutputLabel = nullptr;
    QLabel* VersionLabel = nullptr;
    QLabel* ErrorsLabel = nullptr;   // white on red
    QLabel* WarningsLabel = nullptr; // black on yellow
    QLabel* LinesLabel = nullptr;
    QLabel* CodeSizeLabel = nullptr;
    QLabel* StartAddressLabel = nullptr;
    QLabel* StatusLabel = nullptr;
    QPushButton* OkButton = nullptr;
};
