#pragma once
// TDbTable: one table of the data module as the import panels use it: closed
// or open, its rows (after the filter and the master link) and a current row.
// Opening reads the rows; a detail table reads them again whenever its master
// moves to another row, so details follow their master at once.
//
// Opening an open table changes nothing; opening a table that cannot be read
// raises its message and leaves it closed.

#include <functional>
#include <utility>
#include <vector>

template <class TRec> class TDbTable {
public:
    using TLoader = std::function<std::vector<TRec>()>;

    explicit TDbTable(TLoader loader) : Loader(std::move(loader)) {}

    bool Active() const { return IsOpen; }
    void Open() {
        if (IsOpen)
            return;
        std::vector<TRec> rows = Loader();
        IsOpen = true;
        SetRows(std::move(rows));
    }
    void Close() {
        if (!IsOpen)
            return;
        IsOpen = false;
        SetRows({});
    }
    // Reads the rows again (the master moved); nothing while closed.
    void Refresh() {
        if (IsOpen)
            SetRows(Loader());
    }

    int RecordCount() const { return static_cast<int>(Rows.size()); }
    // 1-based current row; 0 when the table has no rows.
    int RecNo() const { return Rows.empty() ? 0 : Cur + 1; }
    bool Eof() const { return AtEof; }
    // The current row, or null when the table is closed or empty.
    const TRec* Current() const { return Rows.empty() ? nullptr : &Rows[Cur]; }
    const std::vector<TRec>& AllRows() const { return Rows; }

    void First() { MoveTo(1); }
    void Last() { MoveTo(RecordCount()); }
    void Prior() { MoveTo(RecNo() - 1); }
    // Past the last row Eof becomes true and the current row stays the last.
    void Next() {
        if (RecNo() >= RecordCount()) {
            AtEof = true;
            return;
        }
        MoveTo(RecNo() + 1);
    }
    // Moves to row recNo (clamped to the rows there are).
    void MoveTo(int recNo) {
        AtEof = Rows.empty();
        if (Rows.empty())
            return;
        const int target = recNo < 1 ? 0 : (recNo > RecordCount() ? RecordCount() - 1 : recNo - 1);
        const bool moved = target != Cur;
        Cur = target;
        if (moved)
            Changed(false);
    }

    // Called after the current row moved or the rows were read again
    // (details follow, panels repaint); rowsChanged tells which. Answers an id
    // for RemoveListener.
    int OnChange(std::function<void()> listener) {
        return Listen([l = std::move(listener)](bool) { l(); });
    }
    int Listen(std::function<void(bool rowsChanged)> listener) {
        Listeners.push_back({++LastId, std::move(listener)});
        return LastId;
    }
    void RemoveListener(int id) {
        std::erase_if(Listeners, [id](const TListener& l) { return l.Id == id; });
    }

private:
    void SetRows(std::vector<TRec> rows) {
        Rows = std::move(rows);
        Cur = 0;
        AtEof = Rows.empty();
        Changed(true);
    }
    void Changed(bool rowsChanged) {
        // A copy: a listener may remove itself.
        const std::vector<TListener> listeners = Listeners;
        for (const auto& l : listeners)
            l.Call(rowsChanged);
    }

    struct TListener {
        int Id;
        std::function<void(bool)> Call;
    };

    TLoader Loader;
    bool IsOpen = false;
    std::vector<TRec> Rows;
    int Cur = 0;
    bool AtEof = true;
    std::vector<TListener> Listeners;
    int LastId = 0;
};
