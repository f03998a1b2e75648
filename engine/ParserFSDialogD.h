// The progress window of an assembly run, with its Abort button.
#pragma once

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "EngineDialogs.h"

class TFSDialog : public QDialog, public TProgressDisplay {
public:
    explicit TFSDialog(QWidget* parent);

    // Captions for the language, values emptied, bar at 0, abort flag cleared.
    void prepare(int32_t language);

    void setTitle(const std::string& title) override;
    void setMinimum(int32_t value) override;
    void setMaximum(int32_t value) override;
    void setPosition(int32_t value) override;
    void showState(const std::string& file, int32_t line, int32_t lines, int32_t errors, int32_t warnings) override;
    bool aborted() const override { return aborted_; }

    QGroupBox *GroupBox1, *GroupBox2, *GroupBox3, *GroupBox4, *GroupBox5;
    QLabel *FileLine, *FileName, *ErrorCount, *WarnCount, *LineCount;
    QProgressBar* ProgressBar;
    QPushButton* BitBtn1;

private:
    void BitBtn1Click() { aborted_ = true; }

    int32_t minimum_ = 0;
    int32_t maximum_ = 0;
    int32_t position_ = 0;
    bool aborted_ = false;
};
