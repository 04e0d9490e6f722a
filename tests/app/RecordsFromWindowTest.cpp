#include <QAction>
#include <QDialog>
#include <QTableView>

#include "records/LoginName.h"
#include "records/NetworkFileSystem.h"
#include "settings/Settings.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/support/ModalDialogs.h"
#include "tests/support/RecordsFiles.h"

// What the dialogs store and return is tested with the dialogs; here the window must
// hand them its values, take back what they return, and calculate again afterwards.
namespace {

using RecordsFromWindowTest = MainWindowFixture;

TEST_F(RecordsFromWindowTest, SaveDataHandsTheDialogWhatTheWindowShows)
{
    element<QRadioButton>("optAlternate")->click();
    box("txtAlternateRate")->setText(".15");
    enterInputs("80", "50", "90", "10");

    OnNextDialog([](QWidget& dialog) { Element<QPushButton>(dialog, "cmdCancel")->click(); });
    element<QPushButton>("cmdSave")->click();
    EXPECT_TRUE(messages.messages().empty()) << "a cancelled save adds nothing";
    EXPECT_EQ(caption("lblEvapEqn"), "0.241") << "recalculated after the dialog closed";

    OnNextDialog([](QWidget& dialog) {
        EXPECT_EQ(Element<QLabel>(dialog, "lblAT")->text(), "80");
        EXPECT_EQ(Element<QLabel>(dialog, "lblSelected")->text(), ".15");
        EXPECT_EQ(Element<QLabel>(dialog, "lblER")->text(), "0.241");
        EXPECT_EQ(Element<QLabel>(dialog, "lblAnswer")->text(), "Measures shall be taken.");
        Element<QPushButton>(dialog, "cmdAccept")->click();
    });
    element<QPushButton>("cmdSave")->click();
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages().back().text, "Record added.");
    EXPECT_TRUE(element<QPushButton>("cmdSave")->isEnabled()) << "recalculated after the dialog closed";
    const QList<QStringList> rows = LookReadOnly(RecordsPath::ForThisProgram()).rows;
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].mid(3, 7),
              (QStringList{"80", "90", "50", "10", "0.241", "Measures shall be taken.", ""}));
    EXPECT_FLOAT_EQ(rows[0].value(10).toFloat(), 0.15f);
    EXPECT_EQ(rows[0].mid(11, 3), (QStringList{"US", "", LoginName()}));
}

TEST_F(RecordsFromWindowTest, ReturningARecordSetsTheInputsAndTheThreshold)
{
    ExecSql(RecordsPath::ForThisProgram(), "INSERT INTO tblBrackmere (AirTemp, ConcreteTemp, RH, WindVelocity,"
                                           " RateThreshold) VALUES ('70', '72', '40', '12', 0.1)");
    OnNextDialog([](QWidget& dialog) {
        Element<QTableView>(dialog, "DBGrid1")->selectRow(0);
        Element<QPushButton>(dialog, "cmdReturn")->click();
    });
    element<QPushButton>("cmdRecords")->click();

    EXPECT_EQ(box("txtAirTemp")->text(), "70");
    EXPECT_EQ(box("txtConcreteTemp")->text(), "72");
    EXPECT_EQ(box("txtRelativeHumidity")->text(), "40");
    EXPECT_EQ(box("txtWindVelocity")->text(), "12");
    EXPECT_TRUE(element<QRadioButton>("optAlternate")->isChecked());
    EXPECT_EQ(box("txtAlternateRate")->text(), "0.1");
    EXPECT_EQ(box("txtUserRate")->text(), "0.1");
    EXPECT_FALSE(caption("lblEvapEqn").isEmpty()) << "the returned inputs are calculated";
}

// A records file on a network file system is named once, with the reason and the server
// option; a server address holding a password is refused, so none is ever kept.
TEST_F(RecordsFromWindowTest, NetworkFilesAreWarnedOfOnceAndPasswordsAreNeverKept)
{
    const NetworkFileSystem::ScopedProbe onNfs([](const QString&) { return QStringLiteral("NFS"); });
    for (int start = 0; start < 2; ++start) {
        window = std::make_unique<frmMain>();
        ASSERT_TRUE(window->startupCompleted());
    }
    ASSERT_EQ(messages.messages().size(), 1u) << "once, not at every start";
    EXPECT_TRUE(messages.messages()[0].text.contains("lies on a network file system (NFS)"));
    EXPECT_TRUE(messages.messages()[0].text.contains("File, Records Location"));
    messages.clear();

    OnNextDialog([](QWidget& dialog) {
        Element<QRadioButton>(dialog, "optRecordsServer")->setChecked(true);
        Element<QLineEdit>(dialog, "txtServerUri")->setText("postgresql://site:secret@127.0.0.1:1/log");
        static_cast<QDialog&>(dialog).accept();
        EXPECT_TRUE(dialog.isVisible()) << "refused";
        Element<QLineEdit>(dialog, "txtServerUri")->setText("postgresql://site@127.0.0.1:1/log");
        static_cast<QDialog&>(dialog).accept();
    });
    element<QAction>("mnuRecordsLocation")->trigger();
    ASSERT_EQ(messages.messages().size(), 2u);
    EXPECT_TRUE(messages.messages()[0].text.contains("holds a password"));
    EXPECT_TRUE(messages.messages()[1].text.contains("The records stay where they were"))
        << "nothing listens on port 1";
    EXPECT_EQ(Settings::RecordsLocation(), "postgresql://site@127.0.0.1:1/log");
    EXPECT_FALSE(window->findChild<QAction*>("mnuCopyToServer")->isEnabled()) << "still the file";
    Settings::SetRecordsLocation({});
    messages.clear();
}

}  // namespace
