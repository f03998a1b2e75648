// Context help of the dialogs: the registered provider and the binding of Hilfe button and F1.
#include "ContextHelp.h"

#include <QDialog>
#include <QEvent>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <utility>

namespace {

// The provider sits in a function-local static, so it exists on first use from any caller and
// starts with both functions empty; until SetContextHelpProvider runs, no context has a page.
TContextHelpProvider& provider()
{
    static TContextHelpProvider instance;
    return instance;
}

// Lives as a child of the dialog: knows its context, its button, and follows its showing.
class TContextHelpBinding : public QObject {
public:
    // As a child of the dialog, the binding is deleted with it; the object name set below is what
    // binding() searches for.
    TContextHelpBinding(QDialog* dialog, QPushButton* button, std::function<int()> context)
        : QObject(dialog), button_(button), context_(std::move(context))
    {
        setObjectName(QStringLiteral("ContextHelpBinding"));
        // The filter lets eventFilter re-check the button each time the dialog is shown, so a
        // provider registered after the dialog was made still enables it.
        dialog->installEventFilter(this);
        if (button_)
            connect(button_, &QPushButton::clicked, this, [this] { ShowContextHelp(Context()); });
        // WindowShortcut makes F1 work anywhere in the dialog's window, whether or not there is a
        // Hilfe button.
        auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), dialog);
        f1->setContext(Qt::WindowShortcut);
        connect(f1, &QShortcut::activated, this, [this] { ShowContextHelp(Context()); });
        Update();
    }
    // The context function is called at every use, so a dialog whose page changes reports the page
    // it shows now.
    int Context() const { return context_(); }
    void Update()
    {
        if (button_)
            button_->setEnabled(ContextHelpAvailable(Context()));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            Update();
        // The base result is returned, so the Show event still reaches the dialog.
        return QObject::eventFilter(watched, event);
    }

private:
    QPushButton* button_;
    std::function<int()> context_;
};

TContextHelpBinding* binding(const QDialog* dialog)
{
    // Only a direct child with the binding's object name counts; a null dialog gives nullptr.
    return dialog ? dialog->findChild<TContextHelpBinding*>(QStringLiteral("ContextHelpBinding"),
                                                          Qt::FindDirectChildrenOnly)
                  : nullptr;
}

} // namespace

void SetContextHelpProvider(TContextHelpProvider p) { provider() = std::move(p); }

// Both tests are needed: calling an empty std::function throws std::bad_function_call.
bool ContextHelpAvailable(int context) { return provider().hasPage && provider().hasPage(context); }

bool ShowContextHelp(int context)
{
    // show is tested on its own, since a provider may set hasPage without show.
    if (!ContextHelpAvailable(context) || !provider().show)
        return false;
    provider().show(context);
    return true;
}

void AttachContextHelp(QDialog* dialog, QPushButton* button, std::function<int()> context)
{
    new TContextHelpBinding(dialog, button, std::move(context));
}

void AttachContextHelp(QDialog* dialog, QPushButton* button, int context)
{
    // The number is captured by value, so this binding always reports the same context.
    AttachContextHelp(dialog, button, [context] { return context; });
}

void UpdateContextHelp(QDialog* dialog)
{
    if (TContextHelpBinding* b = binding(dialog))
        b->Update();
}

int DialogHelpContext(const QDialog* dialog)
{
    const TContextHelpBinding* b = binding(dialog);
    return b ? b->Context() : -1;
}
