// The options dialogs of the MCS-51, AVR and MCS-48 back-ends through ASM_CONFIGURE, shown
// offscreen and answered by a timer. Each back-end is loaded from the program directory.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <dlfcn.h>
#include <functional>

#include "BackendEntryPoints.h"
#include "DialogTestSupport.h"

namespace {

// A back-end library loaded for one test.
class TLoadedBackend {
public:
    // The path is ORBIL_BIN_DIR with the file name appended directly, so the directory macro has
    // to end in a separator. RTLD_NOW resolves every symbol at load time. When loading fails,
    // handle_ stays null, operator bool is false and each test stops at its ASSERT_TRUE.
    explicit TLoadedBackend(const char* file)
        : handle_(::dlopen((std::string(ORBIL_BIN_DIR) + file).c_str(), RTLD_NOW | RTLD_LOCAL))
    {
    }
    ~TLoadedBackend()
    {
        if (handle_)
            ::dlclose(handle_);
    }
    // Looks the name up with dlsym and casts the result to F. The tests pass decltype of the
    // declarations in BackendEntryPoints.h, so each call gets the signature that header gives.
    template <typename F> F get(const char* name) const { return reinterpret_cast<F>(::dlsym(handle_, name)); }
    explicit operator bool() const { return handle_ != nullptr; }

    // Runs ASM_CONFIGURE; `act` gets the dialog once it is shown and decides how it closes.
    std::string configure(std::string options, int language, const std::function<void(QWidget*)>& act) const
    {
        // The host exists only for this one call, so the address the back-end receives is valid
        // only until configure returns.
        TGuiHost host;
        // options is captured by reference, so ASM_CONFIGURE writes its answer into it and the
        // caller gets the rewritten string. A cancelled dialog, as in the second MCS-51 call,
        // hands it back unchanged.
        answerModalDialog([&] { get<decltype(&ASM_CONFIGURE)>("ASM_CONFIGURE")(options, &host, language); }, act);
        return options;
    }

private:
    void* handle_;
};


} // namespace

TEST(BackendDialogs, Mcs51ListsTheVariantsOfTheProcessorFile)
{
    TLoadedBackend b("TGT_51.so");
    ASSERT_TRUE(b);
    // Sets SFRRESERVED and BITRESERVED to 1 before the dialog opens. The configure string below
    // names only PROCTYPE, yet the result carries SFRRESERVED=1.
    b.get<decltype(&ASM_SETUPOPTIONS)>("ASM_SETUPOPTIONS")("PROCTYPE=GENERIC;SFRRESERVED=1;BITRESERVED=1;");
    const std::string result = b.configure("PROCTYPE=at89s52;", 1, [](QWidget* d) {
        EXPECT_EQ(child<QCheckBox>(d, "CheckBox1")->text(), "SFR Namen als Symbole vordefiniert");
        auto* list = child<QComboBox>(d, "ComboBox1");
        EXPECT_GT(list->count(), 10);
        EXPECT_TRUE(list->currentText().startsWith("AT89S52"));
        child<QCheckBox>(d, "CheckBox2")->setChecked(false);
        click(d, "BitBtn1");
    });
    // The processor name comes back upper-case, and the cleared CheckBox2 shows up as
    // BITRESERVED=0.
    EXPECT_EQ(result, "PROCTYPE=AT89S52;SFRRESERVED=1;BITRESERVED=0;");
    const std::string cancelled = b.configure("PROCTYPE=8052;", 0, [](QWidget* d) { click(d, "BitBtn2"); });
    EXPECT_EQ(cancelled, "PROCTYPE=8052;");
}

TEST(BackendDialogs, AvrSelectsTheDeviceWithoutRegardToCase)
{
    TLoadedBackend b("TGT_AVR.so");
    ASSERT_TRUE(b);
    const std::string result = b.configure("PROCTYPE=atmega328p;PREDEFFLAGS=0;", 0, [](QWidget* d) {
        EXPECT_EQ(child<QGroupBox>(d, "GroupBox1")->title(), "&Processor");
        EXPECT_EQ(child<QComboBox>(d, "ComboBox1")->currentText(), "ATmega328P");
        EXPECT_FALSE(child<QCheckBox>(d, "CheckBox3")->isChecked());
        child<QCheckBox>(d, "CheckBox2")->setChecked(true);
        click(d, "BitBtn1");
    });
    // The device given in lower case comes back upper-case. The answer names PREDEFIO and
    // PREDEFBITIO although the input named only PREDEFFLAGS.
    EXPECT_EQ(result, "PROCTYPE=ATMEGA328P;PREDEFIO=1;PREDEFBITIO=1;PREDEFFLAGS=0;");
}

TEST(BackendDialogs, Mcs48TypesAndFlags)
{
    TLoadedBackend b("TGT_48.so");
    ASSERT_TRUE(b);
    const std::string result = b.configure("PROCTYPE=8022;DIRDATAWITHNUMCH=1;", 1, [](QWidget* d) {
        EXPECT_EQ(child<QCheckBox>(d, "CheckBox1")->text(), "Bedingte Spr\u00fcnge \u00fcber Seitengrenzen");
        EXPECT_EQ(child<QComboBox>(d, "ComboBox1")->currentIndex(), 4);
        EXPECT_TRUE(child<QCheckBox>(d, "CheckBox2")->isChecked());
        child<QCheckBox>(d, "CheckBox1")->setChecked(false);
        click(d, "BitBtn1");
    });
    // Clearing CheckBox1 gives CROSSPAGEJUMPS=0, and DIRDATAWITHNUMCH keeps the 1 it came in with.
    EXPECT_EQ(result, "PROCTYPE=8022;CROSSPAGEJUMPS=0;DIRDATAWITHNUMCH=1;");
}

int main(int argc, char** argv)
{
    // The platform has to be chosen before QApplication is constructed, so that the dialogs open
    // without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
