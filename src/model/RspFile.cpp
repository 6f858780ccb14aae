// The schedule file (.rsp): SaveRas and LoadRas. The layout is a fixed sequence
// of lines, one value each; Write* and Read* below follow it block by block.

#include "model/Cp1251.h"
#include "model/DateTime.h"
#include "model/ERasError.h"
#include "model/RasEdit.h"
#include "model/Raspisaniy.h"
#include "model/RspConstraints.h"
#include "model/RspFormat.h"
#include "model/SafeFile.h"

namespace {

// A schedule without constraints is written in the version before the
// constraint section, byte for byte as before it existed, so that every
// reader of that version still reads it.
constexpr int PlainVersion = 16;
constexpr int CurrentVersion = RspConstraintVersion;

// A schedule at full capacity (500000 main and 50000 additional lessons,
// every other list full) is about 50 MB as SaveRas writes it, and under 95 MB
// with every field at its widest. A file several times larger is no
// schedule, whatever its first line says, and is refused before it is read
// into memory; 256 MB still leaves room for blanks around numbers and
// overlong texts that another program may have written.
constexpr size_t MaxRspBytes = size_t{256} * 1024 * 1024;

// ---- writing -------------------------------------------------------------------------

void WriteZan(TRspWriter& w, const TZanRec& z, bool main) {
    w.Text(z.Gr);
    w.Text(z.Pred);
    w.Int(z.Num);
    w.Int(z.Hours);
    w.Text(z.TZ);
    w.Text(z.Prep);
    w.Text(z.Potok);
    w.Int(z.Pg);
    w.Text(z.Aud);
    w.Int(z.Time.Ned);
    w.Int(z.Time.Day);
    w.Int(z.Time.Hour);
    // Main lessons have two lines more than additional ones. ReadZan takes the same flag; a
    // mismatch would shift every line that follows.
    if (main) {
        w.Bool(z.Fix);
        w.Bool(z.History);
    }
}

std::string WriteImage(const TRaspisaniy& r, double changedAt, int version) {
    TRspWriter w;
    w.Reserve(static_cast<size_t>(r.ZanCount()) * 80 + static_cast<size_t>(r.DopZanCount()) * 70 +
              65536);
    w.Text(RspHeaderNew());
    w.Int(version);
    w.Real(changedAt);
    w.Int(r.ZanCount());
    for (int k = 1; k <= r.ZanCount(); ++k)
        WriteZan(w, r.Zan[k], true);
    w.Int(r.DopZanCount());
    for (int k = 1; k <= r.DopZanCount(); ++k)
        WriteZan(w, r.DopZan[k], false);
    w.Bool(r.SetkaLinkDate);
    w.Bool(r.Typical);
    w.Text(r.DefTZ.Alias);
    w.Text(r.DefTZ.Name);
    w.Int(r.NedCount);
    for (int n = 1; n <= r.NedCount; ++n) {
        const TNedRec& ned = r.Ned[n];
        w.Int(ned.AH);
        w.Int(ned.WH);
        for (int d = 1; d <= 7; ++d) {
            w.Int(ned.Days[d].AH);
            w.Int(ned.Days[d].WH);
            w.Real(ned.Days[d].Date);
        }
    }
    w.Int(r.GrCount);
    for (int i = 1; i <= r.GrCount; ++i) {
        w.Text(r.Gr[i].Name);
        w.Text(r.Gr[i].SuzKod);
        w.Int(r.Gr[i].PeapCount);
        w.Text(r.Gr[i].SuzName);
    }
    w.Int(r.KatCount);
    for (int i = 1; i <= r.KatCount; ++i)
        w.Text(r.Kat[i].Name);
    w.Int(r.PrepCount);
    for (int i = 1; i <= r.PrepCount; ++i) {
        const TPrepRec& p = r.Prep[i];
        w.Text(p.Kod);
        w.Text(p.Alias);
        w.Text(p.Kat);
        w.Text(p.Fam);
        w.Text(p.Imya);
        w.Text(p.Otch);
        w.Text(p.Preds);
    }
    w.Int(r.AudCount);
    for (int i = 1; i <= r.AudCount; ++i) {
        w.Text(r.Aud[i].KodAud);
        w.Text(r.Aud[i].Name);
        w.Text(r.Aud[i].Alias);
        w.Int(r.Aud[i].V);
    }
    w.Int(r.TZCount);
    for (int i = 1; i <= r.TZCount; ++i) {
        w.Text(r.TypeZan[i].Alias);
        w.Text(r.TypeZan[i].Name);
    }
    w.Int(r.PotokCount);
    for (int i = 1; i <= r.PotokCount; ++i) {
        w.Text(r.Potok[i].Alias);
        w.Text(r.Potok[i].Name);
        w.Text(r.Potok[i].Prep);
    }
    w.Int(r.PredCount);
    for (int i = 1; i <= r.PredCount; ++i) {
        const TPredRec& p = r.Pred[i];
        w.Text(p.Gr);
        w.Text(p.Kod);
        w.Text(p.Name);
        w.Text(p.Alias);
        w.Int(p.Ned);
    }
    w.Int(r.PosAudCount);
    for (int i = 1; i <= r.PosAudCount; ++i) {
        const TPosAudRec& e = r.PosAud[i];
        w.Text(e.Owner);
        w.Text(e.Pred);
        w.Int(e.Num);
        w.Text(e.Aud);
    }
    w.Real(r.StartDate);
    w.Int(r.AllAH);
    w.Int(r.AllWH);
    w.Int(r.ViewMode);
    w.Text(r.CurPrep.Kod);
    w.Text(r.CurPrep.Alias);
    w.Text(r.CurPrep.Kat);
    w.Text(r.CurPrep.Fam);
    w.Text(r.CurPrep.Imya);
    w.Text(r.CurPrep.Otch);
    w.Int(r.CurPotok);
    for (int v : r.SaveTime)
        w.Int(v);
    if (version >= RspConstraintVersion)
        WriteConstraintSection(w, r.Constraints);
    return w.Take();
}

// ---- reading -------------------------------------------------------------------------

// Everything the file holds, read completely before the document is touched.
struct TRspImage {
    std::vector<TZanRec> Zan, DopZan;
    TRasData Data;
};

// Mirror of WriteZan. The number given to Text is the widest text the field takes: a longer line
// is cut there without an error, and the next value still starts on the next line.
TZanRec ReadZan(TRspReader& rd, bool main, int version) {
    TZanRec z;
    z.Gr = rd.Text(7);
    z.Pred = rd.Text(14);
    z.Num = rd.Int();
    z.Hours = rd.IntIn(0, MaxLessonHours, "продолжительность занятия в часах");
    z.TZ = rd.Text(3);
    z.Prep = rd.Text(14);
    z.Potok = rd.Text(10);
    z.Pg = rd.Int();
    z.Aud = rd.Text(10);
    z.Time.Ned = rd.Int();
    z.Time.Day = rd.Int();
    z.Time.Hour = rd.Int();
    if (main) {
        z.Fix = rd.Bool();
        // Version 0 has no History line. Reading one anyway would swallow the Gr of the next
        // lesson and shift the rest.
        z.History = version >= 1 ? rd.Bool() : false;
    }
    return z;
}

// Tells the format from the first 20 characters of the first line; what follows them may differ.
// The older header means version 0 and has no number line; after the newer one the number stands
// on the next line and is consumed here. An empty file gives an empty first line and so ends in
// the error.
int ReadHeader(TRspReader& rd, const std::string& path) {
    const std::string first = rd.Line();
    const std::string head = first.substr(0, std::min<size_t>(20, first.size()));
    int version = -1;
    if (first.size() >= 20 && head == RspHeaderV0Prefix())
        version = 0;
    else if (first.size() >= 20 && head == RspHeaderNew().substr(0, 20))
        version = rd.Int();
    // -1 stands for "no header recognised", also when a newer header says so.
    if (version == -1)
        throw ERasError("Ошибка чтения заголовка файла - " + path);
    return version;
}

void ReadImage(TRspReader& rd, int version, TRspImage& im) {
    TRasData& d = im.Data;
    d.ChangedAt = rd.Real();
    const int zanCount = rd.Count(MaxZan);
    im.Zan.reserve(static_cast<size_t>(zanCount));
    for (int k = 0; k < zanCount; ++k)
        im.Zan.push_back(ReadZan(rd, true, version));
    const int dopCount = rd.Count(MaxDopZan);
    for (int k = 0; k < dopCount; ++k)
        im.DopZan.push_back(ReadZan(rd, false, version));
    d.SetkaLinkDate = rd.Bool();
    d.Typical = rd.Bool();
    d.DefTZ.Alias = rd.Text(3);
    d.DefTZ.Name = rd.Text(20);
    d.NedCount = rd.Count(MaxNed);
    for (int n = 1; n <= d.NedCount; ++n) {
        TNedRec& ned = d.Ned[n];
        ned.AH = rd.Int();
        ned.WH = rd.Int();
        for (int d = 1; d <= 7; ++d) {
            ned.Days[d].AH = rd.Int();
            ned.Days[d].WH = rd.IntIn(0, MaxDayWH, "число рабочих часов дня");
            ned.Days[d].Date = rd.Real();
        }
    }
    d.GrCount = rd.Count(MaxGr);
    for (int i = 1; i <= d.GrCount; ++i) {
        d.Gr[i].Name = rd.Text(7);
        d.Gr[i].SuzKod = rd.Text(14);
        d.Gr[i].PeapCount = rd.Int();
        d.Gr[i].SuzName = rd.Text(30);
    }
    d.KatCount = rd.Count(MaxKat);
    for (int i = 1; i <= d.KatCount; ++i)
        d.Kat[i].Name = rd.Text(15);
    d.PrepCount = rd.Count(MaxPrep);
    for (int i = 1; i <= d.PrepCount; ++i) {
        TPrepRec& p = d.Prep[i];
        p.Kod = rd.Text(14);
        p.Alias = rd.Text(5);
        p.Kat = rd.Text(15);
        p.Fam = rd.Text(25);
        p.Imya = rd.Text(20);
        p.Otch = rd.Text(20);
        p.Preds = rd.Text(50);
    }
    d.AudCount = rd.Count(MaxAud);
    for (int i = 1; i <= d.AudCount; ++i) {
        d.Aud[i].KodAud = rd.Text(10);
        d.Aud[i].Name = rd.Text(20);
        d.Aud[i].Alias = rd.Text(4);
        d.Aud[i].V = rd.Int();
    }
    d.TZCount = rd.Count(MaxTZ);
    for (int i = 1; i <= d.TZCount; ++i) {
        d.TypeZan[i].Alias = rd.Text(3);
        d.TypeZan[i].Name = rd.Text(20);
    }
    d.PotokCount = rd.Count(MaxPotok);
    for (int i = 1; i <= d.PotokCount; ++i) {
        d.Potok[i].Alias = rd.Text(5);
        d.Potok[i].Name = rd.Text(10);
        d.Potok[i].Prep = rd.Text(14);
    }
    d.PredCount = rd.Count(MaxPred);
    for (int i = 1; i <= d.PredCount; ++i) {
        TPredRec& p = d.Pred[i];
        p.Gr = rd.Text(7);
        p.Kod = rd.Text(14);
        p.Name = rd.Text(50);
        p.Alias = rd.Text(7);
        p.Ned = rd.Int();
    }
    d.PosAudCount = rd.Count(MaxPosAud);
    for (int i = 1; i <= d.PosAudCount; ++i) {
        TPosAudRec& e = d.PosAud[static_cast<size_t>(i)];
        e.Owner = rd.Text(10);
        e.Pred = rd.Text(14);
        e.Num = rd.Int();
        e.Aud = rd.Text(10);
    }
    d.StartDate = rd.Real();
    d.AllAH = rd.Int();
    d.AllWH = rd.Int();
    d.ViewMode = rd.Int();
    d.CurPrep.Kod = rd.Text(14);
    d.CurPrep.Alias = rd.Text(5);
    d.CurPrep.Kat = rd.Text(15);
    d.CurPrep.Fam = rd.Text(25);
    d.CurPrep.Imya = rd.Text(20);
    d.CurPrep.Otch = rd.Text(20);
    d.CurPotok = rd.Int();
    for (int& v : d.SaveTime)
        v = rd.Int();
    if (version >= RspConstraintVersion)
        ReadConstraintSection(rd, d.Constraints);
}

std::string EndedEarlyWarning(const TRspReader& rd, const std::string& path) {
    return "Файл - " + path + " оборван: он кончается на строке " + std::to_string(rd.LinesRead()) +
           ", а расписание не дописано. Недостающие числа прочитаны как 0, тексты - пустыми; "
           "проверьте расписание, прежде чем сохранять его.";
}

} // namespace

void TRaspisaniy::SaveRas(int version) {
    if (version == 0)
        version = Constraints.Empty() ? PlainVersion : CurrentVersion;
    if (version < PlainVersion || version > CurrentVersion)
        throw ERasError("Версия файла расписания " + std::to_string(version) +
                        " не поддерживается: можно " + std::to_string(PlainVersion) + " или " +
                        std::to_string(CurrentVersion));
    if (version < RspConstraintVersion && !Constraints.Empty())
        Host->Warn("Версия " + std::to_string(version) + " не хранит ограничений; в файле - " +
                   FileName + " их не будет: " + ConstraintSummary(Constraints) + ".");
    Host->SaveLastFile(FileName);
    const double now = NowDateTime();
    // The previous file stays beside it as ".bak", so a save over the wrong
    // file can be taken back.
    const std::string image = WriteImage(*this, now, version);
    SaveFileSafely(FileName, image, true);
    ChangedAt = now;
    DiskStamp = StampOfData(FileName, image);
}

bool TRaspisaniy::FileChangedOnDisk() const {
    return DiskStamp.Path == FileName && FileChangedSince(DiskStamp, MaxRspBytes);
}

void TRaspisaniy::LoadRas(const std::string& path, bool offerSave) {
    if (offerSave && ZanCount() > 0) {
        const TAnswer a = Host->AskYesNoCancel("Предлагаю сохранить расписание в файле -" +
                                               FileName + "? Согласны?");
        if (a == TAnswer::Cancel)
            return;
        if (a == TAnswer::Yes)
            SaveRas();
    }
    TBusyGuard busy(*Host);
    ClearBuf();

    const std::string data = ReadRegularFile(path, MaxRspBytes);
    TRspReader rd(data, path);
    const int version = ReadHeader(rd, path);
    auto im = std::make_unique<TRspImage>();
    ReadImage(rd, version, *im);

    // Everything was read: replace the document's lists. The load is no step
    // of the undo history; it starts a new one.
    TRasEdit load(*this, "", RcDocument);
    Zan.Assign(std::move(im->Zan));
    DopZan.Assign(std::move(im->DopZan));
    // Only three views exist; a damaged value must not reach the grid.
    if (im->Data.ViewMode < 0 || im->Data.ViewMode > 2)
        im->Data.ViewMode = 0;
    // The teacher's subjects are not stored; the current ones stay.
    im->Data.CurPrep.Preds = CurPrep.Preds;
    static_cast<TRasData&>(*this) = std::move(im->Data);
    FileName = path;
    LoadedVersion = version;
    DiskStamp = StampOfData(path, data);
    RebuildGrid();
    if (rd.EndedEarly())
        Host->Warn(EndedEarlyWarning(rd, path));
}
