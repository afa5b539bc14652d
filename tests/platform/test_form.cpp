#include "platform/Form.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

namespace {

class Probe : public Form {
    Q_OBJECT
public:
    int loads = 0;
    bool refuse = false;

protected:
    void form_load() override { ++loads; }
    void form_unload(bool& cancel) override { cancel = refuse; }
};

class Other : public Form {
    Q_OBJECT
};

} // namespace

class TestForm : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Form::set_quit_when_last_unloaded(false); }
    void forms_are_kept_in_load_order();
    void default_instance_is_loaded_once();
    void cancelled_unload_keeps_the_form();
    void modal_show_returns_when_hidden();
};

// The collection lists forms first loaded first, and an unloaded form leaves it.
void TestForm::forms_are_kept_in_load_order()
{
    auto* a = Form::instance<Probe>();
    auto* b = Form::instance<Other>();
    QCOMPARE(Form::loaded_forms(), (QList<Form*>{a, b}));
    QVERIFY(a->unload());
    QCOMPARE(Form::loaded_forms(), (QList<Form*>{b}));
    QVERIFY(b->unload());
    QVERIFY(Form::loaded_forms().isEmpty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Naming a loaded form gives that form; after its unload the next one is new and loads again.
void TestForm::default_instance_is_loaded_once()
{
    auto* first = Form::instance<Probe>();
    QCOMPARE(Form::instance<Probe>(), first);
    QCOMPARE(first->loads, 1);
    first->unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto* second = Form::instance<Probe>();
    QCOMPARE(second->loads, 1);
    second->unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// An unload handler that cancels keeps the form loaded and shown, also through the close box.
void TestForm::cancelled_unload_keeps_the_form()
{
    auto* form = Form::instance<Probe>();
    form->show_modeless();
    form->refuse = true;
    QVERIFY(!form->close());
    QVERIFY(form->is_loaded());
    QVERIFY(form->isVisible());
    form->refuse = false;
    QVERIFY(form->unload());
    QVERIFY(!form->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A modal showing ends when the form hides itself.
void TestForm::modal_show_returns_when_hidden()
{
    auto* form = Form::instance<Probe>();
    QTimer::singleShot(0, form, [form] { form->hide(); });
    form->show_modal();
    QVERIFY(form->is_loaded());
    QVERIFY(!form->is_shown_modal());
    form->unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QTEST_MAIN(TestForm)
#include "test_form.moc"
