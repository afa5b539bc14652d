#pragma once

#include <QList>
#include <QWidget>

// A top-level window with the life cycle every window of the program shares: it is loaded (its load
// handler runs once), shown modeless or modal, hidden, and unloaded (its unload handler may cancel).
// Loaded forms are kept in one collection in load order, which owns them; an unloaded form is
// deleted, so the next instance of its class starts afresh. When the last loaded form is unloaded,
// the program ends.
class Form : public QWidget {
    Q_OBJECT

public:
    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    // Runs the load handler the first time; later calls do nothing.
    void load();
    // Runs the unload handler; unless it cancels, the form is hidden, leaves the collection and is
    // deleted once control returns to the event loop. Returns whether the form was unloaded.
    bool unload();
    bool is_loaded() const { return loaded_; }
    bool is_unloading() const { return unloading_; }

    void show_modeless();
    // Shows the form modally over every other window and returns when it is hidden or unloaded.
    void show_modal();
    bool is_shown_modal() const { return modal_loop_running_; }

    // The loaded forms, first loaded first.
    static QList<Form*> loaded_forms();

    // The loaded form of class T, or a new one, loaded, when there is none: the "default instance".
    template <class T> static T* instance()
    {
        for (Form* form : loaded_forms()) {
            if (auto* t = qobject_cast<T*>(form))
                return t;
        }
        auto* t = new T;
        t->load();
        return t;
    }
    template <class T> static T* loaded_instance()
    {
        for (Form* form : loaded_forms()) {
            if (auto* t = qobject_cast<T*>(form))
                return t;
        }
        return nullptr;
    }

    // Whether the program ends when the last form is unloaded; tests switch it off.
    static void set_quit_when_last_unloaded(bool quit);

signals:
    void hidden();

protected:
    virtual void form_load() {}
    virtual void form_unload(bool& cancel) { Q_UNUSED(cancel); }
    // Each time the form is shown.
    virtual void form_activate() {}

    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    bool loaded_ = false;
    bool unloading_ = false;
    bool modal_loop_running_ = false;
};
