// The question box.
#include "QueryDialogForm.h"

#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

#include "InfoDialogForm.h"
#include "BaseTexts.h"
#include "UiText.h"

namespace {
constexpr int kButtonY = 104;
constexpr int kDesignedWidth = 270;
constexpr QSize kQuestionSize(209, 97);
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;
} // namespace

TQueryDialog::TQueryDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName("TQueryDialog");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(kDesignedWidth, 133);
    setModal(true);
    Question = new QLabel(uiText(basetext::kUnknownQuestion), this);
    Question->setObjectName("Question");
    Question->setGeometry(QRect(QPoint(56, 4), kQuestionSize));
    Question->setWordWrap(true);
    Question->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Question->setTextFormat(Qt::PlainText);
    QuestionImg = new QLabel(this);
    QuestionImg->setPixmap(QIcon(":/icons/question.svg").pixmap(32, 32));
    QuestionImg->setGeometry(16, 36, 32, 32);
    auto button = [this](const char* name, int result) {
        auto* b = new QPushButton(this);
        b->setObjectName(name);
        b->resize(kButtonWidth, kButtonHeight);
        b->setAutoDefault(true); // Return presses the button that has the focus
        connect(b, &QPushButton::clicked, this, [this, result] { done(result); });
        return b;
    };
    BitBtn1 = button("BitBtn1", kYes);
    BitBtn2 = button("BitBtn2", kNo);
    BitBtn3 = button("BitBtn3", kCancel);
    retranslate();
}

void TQueryDialog::retranslate()
{
    QuestionImg->setAccessibleName(uiText(basetext::kQuestionIcon));
    BitBtn1->setText(uiText(basetext::kYes));
    BitBtn2->setText(uiText(basetext::kNo));
    BitBtn3->setText(uiText(basetext::kCancel));
}

void TQueryDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void TQueryDialog::Prepare(const QString& question, const QString& caption, bool withCancel)
{
    Question->setText(question);
    Question->setAccessibleName(question);
    // The designed 270 x 133 box, grown when the question or the caption needs more room; the
    // buttons keep their places relative to the middle.
    const QSize label = MessageLabelSize(*Question, caption, kQuestionSize);
    Question->setGeometry(56, 4, label.width(), label.height());
    setFixedSize(label.width() + 61, label.height() + 36);
    const int shift = (width() - kDesignedWidth) / 2;
    const int y = label.height() + kButtonY - kQuestionSize.height();
    if (withCancel) {
        BitBtn1->move(8 + shift, y);
        BitBtn2->move(96 + shift, y);
        BitBtn3->move(184 + shift, y);
    } else {
        BitBtn1->move(40 + shift, y);
        BitBtn2->move(152 + shift, y);
    }
    BitBtn3->setVisible(withCancel);
    setWindowTitle(caption);
    setAccessibleName(caption);
}

void TQueryDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Abbrechen has the focus; without it, the question starts on Ja.
    (BitBtn3->isVisibleTo(this) ? BitBtn3 : BitBtn1)->setFocus();
}

// Escape answers Abbrechen; a yes-or-no question has no such answer and waits for Ja or Nein.
void TQueryDialog::reject()
{
    if (BitBtn3->isVisibleTo(this))
        done(kCancel);
}
