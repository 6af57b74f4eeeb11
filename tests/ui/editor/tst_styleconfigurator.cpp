// The style configurator: add, rename, delete and apply, the colour dialog
// through the prompt seam, and the styles file written on close.
#include "ui/ScriptedPrompts.h"
#include "ui/editor/StyleConfigurator.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace quillet;

namespace {

// Input boxes and the colour dialog answered from queues too.
struct TStylePrompts : TScriptedPrompts {
    QQueue<QString> Inputs; // a null string cancels
    QQueue<QColor> Colors;  // an invalid colour cancels
    QColor LastPreset;
    // Logs the request before answering, with the incoming value as the last part, so a test can
    // check what the box was preset with. An exhausted queue yields a null string and so cancels;
    // an empty but non-null string is a real answer and returns true. On cancel the value is left
    // untouched.
    bool InputText(QWidget*, const QString& title, const QString& label, QString& value) override {
        Asked << title + "|" + label + "|" + value;
        const QString v = Inputs.isEmpty() ? QString() : Inputs.dequeue();
        if (v.isNull())
            return false;
        value = v;
        return true;
    }
    // The preset is kept in LastPreset and not logged in Asked, so an empty Asked list says
    // nothing about colour dialogs. An empty queue cancels and leaves the colour as it was.
    bool ChooseColor(QWidget*, QColor& c) override {
        LastPreset = c;
        const QColor v = Colors.isEmpty() ? QColor() : Colors.dequeue();
        if (!v.isValid())
            return false;
        c = v;
        return true;
    }
};

} // namespace

// The tests call the form's click handlers directly and read its arrays. A row of the list box is
// also the first index into StyleColorArray and StyleBoldArray; the second index is the text
// class.
class TstStyleConfigurator : public QObject {
    Q_OBJECT

    QTemporaryDir FDir;
    // The slash at the end is needed because file names are appended to this directly.
    QString Folder() const { return FDir.path() + QStringLiteral("/"); }

    static QStringList Names(const TStyleConfiguratorForm& f) {
        QStringList n;
        for (int i = 0; i < f.ListBox->count(); ++i)
            n << f.ListBox->item(i)->text();
        return n;
    }

private slots:
    // Runs before each test. The folder is shared by the whole class, so a styles file left by one
    // test would otherwise add its styles to the next form.
    void init() { QFile::remove(Folder() + QStringLiteral("styles.xml")); }

    void defaultIsLocked() {
        TStylePrompts prompts;
        TActiveStyle active;
        TStyleConfiguratorForm f(Folder(), active);
        QCOMPARE(Names(f), QStringList{"Default"});
        QVERIFY(!f.BoldPtr[2]->isEnabled());
        // The first two classes have no bold box, so their entries are null and code going through
        // BoldPtr has to skip them.
        QVERIFY(f.BoldPtr[0] == nullptr && f.BoldPtr[1] == nullptr);
        // A colour is queued on purpose: had the dialog opened, it would have been answered and
        // LastPreset would no longer be invalid.
        prompts.Colors << QColor(Qt::red);
        f.Img01Click(3);
        QCOMPARE(prompts.LastPreset, QColor()); // no dialog
        f.DelBtnClick();
        f.UpdBtnClick();
        QCOMPARE(Names(f), QStringList{"Default"});
        // Neither a delete question nor a rename box was shown: both would have left an entry
        // here.
        QVERIFY(prompts.Asked.isEmpty());
    }

    void addRenameDelete() {
        TStylePrompts prompts;
        TActiveStyle active;
        TStyleConfiguratorForm f(Folder(), active);
        // Each click takes one entry, so the order has to match the four calls below. "default"
        // clashes although its case differs.
        prompts.Inputs << "Dark"
                       << "default"
                       << ""
                       << "Light";
        f.AddBtnClick();
        f.AddBtnClick(); // clashes with "Default"
        f.AddBtnClick(); // empty: nothing
        f.AddBtnClick();
        QCOMPARE(Names(f), (QStringList{"Default", "Dark", "Light"}));
        // Exactly one message: the clash reports itself, while the empty name is dropped silently.
        QCOMPARE(prompts.Asked.count("Quillet|This style name already exists"), 1);
        QCOMPARE(f.SelIdx, 2);
        QVERIFY(f.BoldPtr[2]->isEnabled());
        QCOMPARE(f.StyleColorArray[2][5], TColor(0)); // a new style is all black

        // Renaming to its own name in other case is refused.
        prompts.Inputs << "LIGHT"
                       << "Bright";
        f.UpdBtnClick();
        QCOMPARE(f.ListBox->item(2)->text(), QStringLiteral("Light"));
        f.UpdBtnClick();
        QCOMPARE(f.ListBox->item(2)->text(), QStringLiteral("Bright"));
        // The rename box uses the same title as adding and is preset with the current name.
        QVERIFY(prompts.Asked.contains("Add style|Style name:|Light"));

        // Deleting selects the entry before; No keeps it.
        prompts.Answers << TAnswer::No << TAnswer::Yes << TAnswer::Yes;
        f.DelBtnClick();
        QCOMPARE(Names(f).size(), 3);
        f.DelBtnClick();
        QCOMPARE(Names(f), (QStringList{"Default", "Dark"}));
        QCOMPARE(f.ListBox->currentRow(), 1);
        QVERIFY(prompts.Asked.contains("Delete|Do you really want to delete?"));
        f.DelBtnClick();
        QCOMPARE(Names(f), QStringList{"Default"});
        QCOMPARE(f.ListBox->currentRow(), 0);
    }

    void colourAndApply() {
        TStylePrompts prompts;
        TActiveStyle active;
        TStyleConfiguratorForm f(Folder(), active);
        int applied = 0;
        f.FOnApply = [&] { ++applied; };
        prompts.Inputs << "Mine";
        f.AddBtnClick();
        // The dialog is preset with the active colour; cancel changes nothing.
        prompts.Colors << QColor() << QColor(0x12, 0x34, 0x56);
        f.Img01Click(4); // class 3, "Strings:"
        QCOMPARE(f.StyleColorArray[1][3], TColor(0));
        // The preset is the green of the style in force, not the black stored for the new style,
        // because "Mine" has not been applied yet.
        QCOMPARE(prompts.LastPreset, QColor(0x00, 0x80, 0x00));
        f.Img01Click(4);
        // RGBColor takes red, green and blue from the high byte down, so 0x123456 matches the
        // QColor(0x12, 0x34, 0x56) chosen in the dialog.
        QCOMPARE(f.StyleColorArray[1][3], RGBColor(0x123456));
        // BoldPtr is indexed by the class itself, whereas Img01Click takes a number one higher: 4
        // there and 3 here both mean class 3.
        f.BoldPtr[3]->click();
        QVERIFY(f.StyleBoldArray[1][3]);
        // Not active until Apply.
        QCOMPARE(f.ColorAr[3], RGBColor(0x008000));
        f.AplBtnClick();
        QCOMPARE(applied, 1);
        QCOMPARE(active.ColorAr[3], RGBColor(0x123456));
        QVERIFY(active.BoldAr[3]);
        QVERIFY(!active.DefaultListed);
    }

    void closeWritesAndNextStartActivates() {
        TStylePrompts prompts;
        {
            // The inner scope destroys the first form and its active style, so what the second
            // form shows can only have come from the file.
            TActiveStyle active;
            TStyleConfiguratorForm f(Folder(), active);
            // The name contains characters that XML has to escape, which tests both writing and
            // reading back.
            prompts.Inputs << "A & <b>";
            f.AddBtnClick();
            f.StyleColorArray[1][0] = RGBColor(0x101010);
            f.close(); // selected, never applied
        }
        QFile file(Folder() + QStringLiteral("styles.xml"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The file starts with the UTF-8 byte order mark, directly followed by the XML
        // declaration.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF<?xml"));
        QVERIFY(
            bytes.contains("    <Name>A &amp; &lt;b&gt;</Name>\r\n    <Activ>True</Activ>\r\n"));
        TActiveStyle active;
        TStyleConfiguratorForm next(Folder(), active);
        QCOMPARE(Names(next), (QStringList{"Default", "A & <b>"}));
        QCOMPARE(next.SelIdx, 1);
        // Constructing the form is enough to fill the active style from the entry marked as
        // active; no Apply is needed.
        QCOMPARE(active.ColorAr[0], RGBColor(0x101010));
        QCOMPARE(next.BoldPtr[2]->isEnabled(), true);
    }
};

QTEST_MAIN(TstStyleConfigurator)
#include "tst_styleconfigurator.moc"
