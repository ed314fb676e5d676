// The search visits the shapes of the grid in increasing order of a lower bound of their cost:
// their concrete at its price plus the least steel any bars could give them. A shape is
// calculated unless its bound exceeds the cost of the tenth best shape found so far and the
// front already beats its volume with its least steel; neither bound can miss a section of the
// result. Within a shape the choice of bars splits by member: the stability checks depend on
// no bar, and the checks of stem, toe and heel at every level only on the member's own bar and
// pitch (its forces come from the shape, its bar's area and stresses from its own slot), so the
// cheapest passing bar of each member is found alone, trying the member's choices from the
// least steel up. The stem's forces depend on T1, T2 and D2 alone (its height, thickness and
// the earth pressure on it; the base's length and D1 do not reach it), so its bar is chosen
// once per head of the grid and its steel enters the bound. The shapes are taken in batches of
// similar bound; the threads share a batch and the results are merged in the batch's order, so
// that neither the outcome nor the counts depend on the number of threads.
#include "design/AutoDesign.h"

#include "calc/Calculate.h"
#include "design/DesignSpace.h"
#include "design/WorkerTeam.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr std::size_t kBestShapes = 10;
constexpr std::size_t kFrontPoints = 50;
// The front is drawn among the sections that cost at most 5 % more than the best: every section
// that beats one of them costs less and lies in that window too, so its points are beaten by no
// section of the whole grid.
constexpr double kFrontWindow = 0.05;
constexpr int kBatches = 1024;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The checks of each part of the wall in CheckId order: the stability of the wall (part 0),
// then stem, toe and heel (parts 1 to 3) at every level.
constexpr int kStability = -1;
constexpr int kParts = kDesignMembers + 1;

std::array<std::vector<int>, kParts> CheckParts() {
    std::array<int, kCheckCount> partOf;
    partOf.fill(kStability);
    const CheckId firstOfLevel[] = {CheckId::WallSteel, CheckId::ModerateWallSteel,
                                    CheckId::LargeWallSteel};
    constexpr int kChecksPerMember = 4;
    for (CheckId first : firstOfLevel)
        for (int m = 0; m < kDesignMembers; ++m)
            for (int k = 0; k < kChecksPerMember; ++k)
                partOf[static_cast<int>(first) + m * kChecksPerMember + k] = m;
    std::array<std::vector<int>, kParts> parts;
    for (int i = 0; i < kCheckCount; ++i)
        parts[partOf[i] + 1].push_back(i);
    return parts;
}

// The checks of a member (stem 0, toe 1, heel 2) at any level, or of kStability.
const std::vector<int>& ChecksOf(int part) {
    static const std::array<std::vector<int>, kParts> parts = CheckParts();
    return parts[part + 1];
}

// The printed checks of one part: whether all are OK and the one of highest utilisation.
struct CPartVerdict {
    bool ok = true;
    double worst = -kInfinity;
    int worstCheck = -1;
};

CPartVerdict PartVerdict(const CDesignResult& r, int part) {
    CPartVerdict v;
    for (int i : ChecksOf(part)) {
        const CJudgedCheck& check = r.checks[i];
        if (!check.printed)
            continue;
        v.ok = v.ok && check.ok;
        if (check.utilisation > v.worst || v.worstCheck < 0) {
            v.worst = check.utilisation;
            v.worstCheck = i;
        }
    }
    return v;
}

// What the batch's shapes are judged against: the cost a section must not exceed to enter the
// ten best shapes, and the front found so far.
struct CLimits {
    double cost = kInfinity;
    double frontCost = kInfinity; // the dearest a section of the front may be
    const CParetoFront* front = nullptr;
    bool anyFeasible = false; // once a section passed, no nearest miss is needed
};

struct CShapeOutcome {
    enum class Kind { Infeasible, Stopped, Feasible } kind = Kind::Infeasible;
    std::uint64_t calculations = 0;
    std::array<int, kDesignMembers> options{}; // indices into the members' choices
    double volume = 0;
    double steel = 0;
    double B = 0;
    double cost = 0;
    double miss = kInfinity; // the nearest miss: the utilisation of the failing check
    int missCheck = -1;      // none when only the overall verdict failed
};

// The search of one shape, with a case of its own to calculate in.
class CShapeEvaluator {
public:
    CShapeEvaluator(const CRTData& start, const CDesignSpace& space, const CBarTable& bars,
                    const CDesignGrid& grid, const std::vector<int>& stems)
        : m_c(start), m_space(space), m_bars(bars), m_grid(grid), m_stems(stems) {}

    CShapeOutcome Evaluate(std::size_t shape, const CLimits& limits);

private:
    // The search of one member's bar: the choices are tried from the least steel up.
    struct CMemberSearch {
        std::size_t pos = 0; // place in the order of trial of the choice being tried
        bool done = false;
        int found = -1; // the passing choice of least steel, first in the grid among equals
        double foundMass = 0;
        double missWorst = kInfinity; // the nearest miss while none passes
        int missCheck = -1;
        int missChoice = 0;
    };
    using CSearches = std::array<CMemberSearch, kDesignMembers>;
    using CChoices = std::array<int, kDesignMembers>;

    // The choice at position pos of member m's order of trial: by steel, or in the grid's
    // order when the member has no length and every choice weighs nothing.
    int Choice(int m, std::size_t pos) const {
        return m_length[m] > 0 ? m_space.ByMass(m)[pos] : static_cast<int>(pos);
    }
    double Mass(int m, int choice) const {
        return m_space.Options(m)[choice].steelPerLength * m_length[m];
    }
    int Order(int m, int choice) const { return m_space.Options(m)[choice].order; }
    void Use(int m, int choice) { CDesignSpace::ApplyOption(m, m_space.Options(m)[choice], m_c); }

    bool Start(std::size_t shape, CSearches& s, CShapeOutcome& o);
    void Record(const CDesignResult& r, const CChoices& current, CSearches& s) const;
    bool Advance(CSearches& s, bool& exhausted) const;
    bool CannotWin(const CSearches& s, const CShapeOutcome& o, const CLimits& limits) const;
    void TryNext(const CSearches& s, CChoices& current, CDesignResult& r);
    void Finish(const CSearches& s, CShapeOutcome& o);

    CRTData m_c;
    const CDesignSpace& m_space;
    const CBarTable& m_bars;
    const CDesignGrid& m_grid;
    const std::vector<int>& m_stems;
    std::array<double, kDesignMembers> m_length{};
    std::vector<int> m_changed;           // the members whose bars the trial changes
    CPressureCoefficients m_coefficients; // the wall's, the same for every shape
};

// Puts the shape into the case with each member at its first choice, the stem at the head's
// choice when it has one; false when the shape is no valid case.
bool CShapeEvaluator::Start(std::size_t shape, CSearches& s, CShapeOutcome& o) {
    m_space.ApplyShape(shape, m_c);
    if (!m_c.Validate().empty())
        return false;
    o.volume = ConcreteVolume(m_c);
    o.B = m_c.m_T2 + m_c.m_L1 + m_c.m_L2;
    CChoices& current = o.options;
    for (int m = 0; m < kDesignMembers; ++m) {
        m_length[m] = MemberLength(m_c, m);
        current[m] = Choice(m, 0);
    }
    if (const int stem = m_stems[shape / m_space.ShapesPerHead()]; stem >= 0) {
        s[SLOT_WALL] = {0, true, stem, Mass(SLOT_WALL, stem)};
        current[SLOT_WALL] = stem;
    }
    for (int m = 0; m < kDesignMembers; ++m)
        Use(m, current[m]);
    return true;
}

// Takes each searching member's verdict on the choice it tries: a pass that beats the one
// found, or a miss nearer than the nearest so far.
void CShapeEvaluator::Record(const CDesignResult& r, const CChoices& current, CSearches& s) const {
    for (int m = 0; m < kDesignMembers; ++m) {
        CMemberSearch& ms = s[m];
        if (ms.done)
            continue;
        const int choice = current[m];
        const CPartVerdict v = PartVerdict(r, m);
        if (v.ok) {
            if (ms.found < 0 || Order(m, choice) < Order(m, ms.found)) {
                ms.found = choice;
                ms.foundMass = Mass(m, choice);
            }
        } else if (v.worst < ms.missWorst || ms.missCheck < 0) {
            ms.missWorst = v.worst;
            ms.missCheck = v.worstCheck;
            ms.missChoice = choice;
        }
    }
}

// Moves each member still searching to its next choice: after a pass only a choice of equal
// steel that comes earlier in the grid can still win. True while a member searches on;
// exhausted tells whether a member ran out of choices without a pass.
bool CShapeEvaluator::Advance(CSearches& s, bool& exhausted) const {
    bool searching = false;
    exhausted = false;
    for (int m = 0; m < kDesignMembers; ++m) {
        CMemberSearch& ms = s[m];
        if (ms.done)
            continue;
        const std::size_t n = m_space.Options(m).size();
        std::size_t next = ms.pos + 1;
        if (ms.found >= 0)
            while (next < n && Mass(m, Choice(m, next)) == ms.foundMass &&
                   Order(m, Choice(m, next)) > Order(m, ms.found))
                ++next;
        if (next >= n || (ms.found >= 0 && Mass(m, Choice(m, next)) != ms.foundMass)) {
            ms.done = true;
            exhausted = exhausted || ms.found < 0;
        } else {
            ms.pos = next;
            searching = true;
        }
    }
    return searching;
}

// Whether the shape, with the least steel its members can still reach, costs more than a
// section must to enter the best shapes and adds nothing to the front.
bool CShapeEvaluator::CannotWin(const CSearches& s, const CShapeOutcome& o,
                                const CLimits& limits) const {
    double leastSteel = 0;
    for (int m = 0; m < kDesignMembers; ++m)
        leastSteel += s[m].found >= 0 ? s[m].foundMass : Mass(m, Choice(m, s[m].pos));
    const double leastCost = CostOf(o.volume, leastSteel, m_grid.priceConcrete, m_grid.priceSteel);
    return leastCost > limits.cost &&
           (leastCost > limits.frontCost || limits.front->Beats(o.volume, leastSteel));
}

// Puts each searching member's next choice into the case. The shape's forces stand: only the
// sections of the members whose bars change are designed again.
void CShapeEvaluator::TryNext(const CSearches& s, CChoices& current, CDesignResult& r) {
    m_changed.clear();
    for (int m = 0; m < kDesignMembers; ++m) {
        if (s[m].done)
            continue;
        current[m] = Choice(m, s[m].pos);
        Use(m, current[m]);
        m_changed.push_back(m);
    }
    RedesignWithBars(m_c, m_bars, m_changed, r);
}

// Ends the search of a shape: without a passing choice for every member, the nearest miss of
// the members that found none; with one, the section of the choices found, judged by the whole
// calculation, whose overall verdict decides (a failure outside the checks of the parts stops
// the shape whatever its bars).
void CShapeEvaluator::Finish(const CSearches& s, CShapeOutcome& o) {
    CChoices& current = o.options;
    bool allFound = true;
    for (int m = 0; m < kDesignMembers; ++m)
        allFound = allFound && s[m].found >= 0;
    if (!allFound) {
        for (int m = 0; m < kDesignMembers; ++m) {
            current[m] = s[m].found >= 0 ? s[m].found : s[m].missChoice;
            if (s[m].found < 0 && (o.missCheck < 0 || s[m].missWorst > o.miss)) {
                o.miss = s[m].missWorst;
                o.missCheck = s[m].missCheck;
            }
        }
        return;
    }
    bool changed = false;
    for (int m = 0; m < kDesignMembers; ++m) {
        changed = changed || current[m] != s[m].found;
        current[m] = s[m].found;
        Use(m, current[m]);
    }
    if (changed)
        ++o.calculations;
    const CDesignResult r = Calculate(m_c, m_bars);
    if (!AllChecksOK(r)) {
        const std::optional<CheckId> governing = GoverningCheck(r);
        o.missCheck = governing ? static_cast<int>(*governing) : -1;
        o.miss = governing ? r.Check(*governing).utilisation : kInfinity;
        return;
    }
    o.kind = CShapeOutcome::Kind::Feasible;
    for (int m = 0; m < kDesignMembers; ++m)
        o.steel += s[m].foundMass;
    o.cost = CostOf(o.volume, o.steel, m_grid.priceConcrete, m_grid.priceSteel);
}

CShapeOutcome CShapeEvaluator::Evaluate(std::size_t shape, const CLimits& limits) {
    CShapeOutcome o;
    CSearches s;
    if (!Start(shape, s, o))
        return o;
    // The members are designed only on a shape that stands.
    CDesignResult r = CalculateStability(m_c, m_coefficients);
    o.calculations = 1;
    const CPartVerdict stability = PartVerdict(r, kStability);
    if (!stability.ok || r.overturnFailure) {
        o.miss = stability.worst;
        o.missCheck = stability.worstCheck;
        return o;
    }
    DesignMembers(m_c, m_bars, r);
    for (;;) {
        Record(r, o.options, s);
        bool exhausted = false;
        if (!Advance(s, exhausted))
            break;
        // A member without a passing bar leaves the shape infeasible; how close it comes
        // matters only while no section has passed.
        if ((exhausted && limits.anyFeasible) || CannotWin(s, o, limits)) {
            o.kind = CShapeOutcome::Kind::Stopped;
            return o;
        }
        TryNext(s, o.options, r);
        ++o.calculations;
    }
    Finish(s, o);
    return o;
}

// The stem's cheapest passing choice for each head, tried on the head's first section (the
// grid's order among equal steel); -1 for a head where no choice passes.
std::vector<int> StemChoices(const CRTData& start, const CDesignSpace& space, const CBarTable& bars,
                             CWorkerTeam& team, std::uint64_t& calculations) {
    std::vector<int> stems(space.HeadCount(), -1);
    std::vector<std::uint64_t> counts(space.HeadCount(), 0);
    std::vector<CRTData> cases(static_cast<std::size_t>(team.Size()), start);
    const std::vector<int> stemSlot{SLOT_WALL};
    team.Run(space.HeadCount(), [&](std::size_t head, int worker) {
        CRTData& c = cases[static_cast<std::size_t>(worker)];
        std::size_t shape = head * space.ShapesPerHead();
        while (!space.IsSection(shape))
            ++shape;
        space.ApplyShape(shape, c);
        const double length = MemberLength(c, SLOT_WALL);
        const std::vector<CMemberOption>& options = space.Options(SLOT_WALL);
        double foundMass = 0;
        CDesignResult r = Calculate(c, bars);
        for (int choice : space.ByMass(SLOT_WALL)) {
            const double mass = options[choice].steelPerLength * length;
            if (stems[head] >= 0 && mass != foundMass)
                break;
            if (stems[head] >= 0 && options[choice].order > options[stems[head]].order)
                continue;
            CDesignSpace::ApplyOption(SLOT_WALL, options[choice], c);
            RedesignWithBars(c, bars, stemSlot, r);
            ++counts[head];
            if (PartVerdict(r, SLOT_WALL).ok) {
                stems[head] = choice;
                foundMass = mass;
            }
        }
    });
    for (std::uint64_t n : counts)
        calculations += n;
    return stems;
}

// The shapes in batches of increasing bound, each batch's shapes in increasing number.
struct CBatches {
    std::vector<double> bound;        // per shape; infinite for a shape that is no section
    std::vector<std::uint32_t> order; // shapes batch after batch
    std::vector<std::size_t> start;   // where each batch starts in order, and the end
};

CBatches MakeBatches(const CRTData& start, const CDesignSpace& space, const CDesignGrid& grid,
                     const std::vector<int>& stems, CWorkerTeam& team) {
    CBatches b;
    const std::size_t n = space.ShapeCount();
    b.bound.assign(n, kInfinity);
    constexpr std::size_t kChunk = 1 << 16;
    const std::size_t chunks = (n + kChunk - 1) / kChunk;
    std::vector<double> leastOf(chunks, kInfinity), mostOf(chunks, -kInfinity);
    std::vector<CRTData> cases(static_cast<std::size_t>(team.Size()), start);
    team.Run(chunks, [&](std::size_t chunk, int worker) {
        CRTData& c = cases[static_cast<std::size_t>(worker)];
        for (std::size_t shape = chunk * kChunk; shape < std::min(n, (chunk + 1) * kChunk);
             ++shape) {
            const int stem = stems[shape / space.ShapesPerHead()];
            if (!space.IsSection(shape) || stem < 0)
                continue;
            space.ApplyShape(shape, c);
            const double bound = CostOf(ConcreteVolume(c), space.LeastSteel(c, stem),
                                        grid.priceConcrete, grid.priceSteel);
            b.bound[shape] = bound;
            if (bound < kInfinity) {
                leastOf[chunk] = std::min(leastOf[chunk], bound);
                mostOf[chunk] = std::max(mostOf[chunk], bound);
            }
        }
    });
    const double least = *std::min_element(leastOf.begin(), leastOf.end());
    const double most = *std::max_element(mostOf.begin(), mostOf.end());
    // The shapes without a passing stem, and a bound beyond the arithmetic, come last.
    auto batchOf = [&](double bound) {
        if (!(bound < kInfinity))
            return kBatches - 1;
        if (!(most > least))
            return 0;
        return std::min(kBatches - 1,
                        static_cast<int>((bound - least) / (most - least) * kBatches));
    };
    std::vector<std::size_t> count(kBatches + 1, 0);
    for (std::size_t shape = 0; shape < n; ++shape)
        if (space.IsSection(shape))
            ++count[batchOf(b.bound[shape]) + 1];
    for (int i = 0; i < kBatches; ++i)
        count[i + 1] += count[i];
    b.start = count;
    b.order.resize(count[kBatches]);
    for (std::size_t shape = 0; shape < n; ++shape)
        if (space.IsSection(shape))
            b.order[count[batchOf(b.bound[shape])]++] = static_cast<std::uint32_t>(shape);
    return b;
}

class CSearch {
public:
    CSearch(const CRTData& start, const CDesignSpace& space, const CBarTable& bars,
            const CDesignGrid& grid)
        : m_start(start), m_space(space), m_bars(bars), m_grid(grid) {}

    void Merge(std::uint32_t shape, const CShapeOutcome& o);
    double CostLimit() const {
        return m_best.size() < kBestShapes ? kInfinity : m_best.back().rank.cost;
    }
    // The front holds the sections that cost at most kFrontWindow more than the best.
    double FrontCostLimit() const {
        return m_best.empty() ? kInfinity : m_best.front().rank.cost * (1 + kFrontWindow);
    }
    const CParetoFront& Front() const { return m_front; }
    void Finish(CDesignOutcome& outcome) const;

private:
    struct CShapeResult {
        CSectionRank rank;
        double steel = 0;
    };
    CDesignedSection Section(std::uint64_t shape, const std::array<int, 3>& options) const;

    const CRTData& m_start;
    const CDesignSpace& m_space;
    const CBarTable& m_bars;
    const CDesignGrid& m_grid;
    std::vector<CShapeResult> m_best;
    CParetoFront m_front;
    std::optional<CShapeOutcome> m_miss;
    std::uint64_t m_missShape = 0;

public:
    std::uint64_t calculated = 0;
    std::uint64_t feasible = 0;
};

void CSearch::Merge(std::uint32_t shape, const CShapeOutcome& o) {
    calculated += o.calculations;
    if (o.kind == CShapeOutcome::Kind::Feasible) {
        ++feasible;
        CShapeResult result{{o.cost, o.volume, o.B, shape, o.options}, o.steel};
        auto at = std::upper_bound(
            m_best.begin(), m_best.end(), result,
            [](const CShapeResult& a, const CShapeResult& b) { return a.rank < b.rank; });
        if (static_cast<std::size_t>(at - m_best.begin()) < kBestShapes) {
            m_best.insert(at, result);
            if (m_best.size() > kBestShapes)
                m_best.pop_back();
        }
        m_front.Add({o.volume, o.steel, result.rank});
    } else if (o.kind == CShapeOutcome::Kind::Infeasible && o.calculations > 0) {
        // The least miss, the grid's order among equals.
        if (!m_miss || o.miss < m_miss->miss ||
            (o.miss == m_miss->miss &&
             (shape < m_missShape || (shape == m_missShape && o.options < m_miss->options)))) {
            m_miss = o;
            m_missShape = shape;
        }
    }
}

CDesignedSection CSearch::Section(std::uint64_t shape, const std::array<int, 3>& options) const {
    CDesignedSection s{m_start, {}};
    m_space.ApplyShape(shape, s.c);
    for (int m = 0; m < kDesignMembers; ++m)
        CDesignSpace::ApplyOption(m, m_space.Options(m)[options[m]], s.c);
    s.cost = SectionCost(s.c, m_bars, m_grid.priceConcrete, m_grid.priceSteel);
    return s;
}

void CSearch::Finish(CDesignOutcome& outcome) const {
    outcome.calculated = calculated;
    outcome.feasible = feasible;
    if (m_best.empty()) {
        outcome.status = CDesignOutcome::Status::NothingFeasible;
        if (m_miss) {
            CNearestMiss miss{Section(m_missShape, m_miss->options).c, std::nullopt, m_miss->miss};
            if (m_miss->missCheck >= 0)
                miss.check = static_cast<CheckId>(m_miss->missCheck);
            outcome.nearestMiss = miss;
        }
        return;
    }
    outcome.status = CDesignOutcome::Status::Designed;
    for (const CShapeResult& r : m_best)
        outcome.best.push_back(Section(r.rank.shape, r.rank.options));
    std::vector<CFrontPoint> points;
    for (const CFrontPoint& p : m_front.Points())
        if (p.rank.cost <= FrontCostLimit())
            points.push_back(p);
    std::optional<std::size_t> chosen;
    for (std::size_t i = 0; i < points.size(); ++i)
        if (points[i].rank.shape == m_best.front().rank.shape &&
            points[i].rank.options == m_best.front().rank.options)
            chosen = i;
    for (const CFrontPoint& p : ThinFront(points, kFrontPoints, chosen)) {
        if (chosen && p.rank.shape == m_best.front().rank.shape &&
            p.rank.options == m_best.front().rank.options)
            outcome.chosenOnFront = outcome.front.size();
        outcome.front.push_back(Section(p.rank.shape, p.rank.options));
    }
}

} // namespace

std::optional<CheckId> GoverningCheck(const CDesignResult& r) {
    std::optional<CheckId> governing;
    for (int i = 0; i < kCheckCount; ++i) {
        const CJudgedCheck& check = r.checks[i];
        if (check.printed &&
            (!governing || check.utilisation > r.Check(*governing).utilisation ||
             (std::isnan(r.Check(*governing).utilisation) && !std::isnan(check.utilisation))))
            governing = static_cast<CheckId>(i);
    }
    return governing;
}

std::wstring DesignedTitle(const std::wstring& original) {
    return original + L"（自動設計）";
}

CDesignOutcome AutoDesign(const CRTData& start, const CDesignGrid& grid, const CBarTable& bars,
                          int threads, const DesignProgress& progress) {
    CDesignOutcome outcome;
    CRTData checked = start;
    const std::wstring messages = checked.Validate();
    if (!messages.empty()) {
        outcome.fault = {L"入力チェックでエラーになるケースです:\n" + messages,
                         "the case fails the input check"};
        return outcome;
    }
    std::optional<CDesignSpace> space = CDesignSpace::Build(checked, grid, bars, outcome.fault);
    if (!space)
        return outcome;
    outcome.sections = space->SectionCount();

    CWorkerTeam team(std::max(1, threads));
    CSearch search(checked, *space, bars, grid);
    const std::vector<int> stems = StemChoices(checked, *space, bars, team, search.calculated);
    const CBatches batches = MakeBatches(checked, *space, grid, stems, team);
    std::vector<CShapeEvaluator> evaluators(static_cast<std::size_t>(team.Size()),
                                            CShapeEvaluator(checked, *space, bars, grid, stems));
    CRTData scratch = checked;
    std::vector<std::uint32_t> shapes;
    std::vector<CShapeOutcome> outcomes;
    const double total = static_cast<double>(batches.order.size());
    for (int batch = 0; batch < kBatches; ++batch) {
        const CLimits limits{search.CostLimit(), search.FrontCostLimit(), &search.Front(),
                             search.feasible > 0};
        shapes.clear();
        for (std::size_t i = batches.start[batch]; i < batches.start[batch + 1]; ++i) {
            const std::uint32_t shape = batches.order[i];
            const int stem = stems[shape / space->ShapesPerHead()];
            // A shape whose stem fails with every bar can only tell how close it comes.
            if (stem < 0) {
                if (!limits.anyFeasible)
                    shapes.push_back(shape);
                continue;
            }
            const double bound = batches.bound[shape];
            if (bound <= limits.cost) {
                shapes.push_back(shape);
                continue;
            }
            if (bound > limits.frontCost)
                continue;
            space->ApplyShape(shape, scratch);
            if (!limits.front->Beats(ConcreteVolume(scratch), space->LeastSteel(scratch, stem)))
                shapes.push_back(shape);
        }
        outcomes.assign(shapes.size(), CShapeOutcome());
        team.Run(shapes.size(), [&](std::size_t i, int worker) {
            outcomes[i] = evaluators[static_cast<std::size_t>(worker)].Evaluate(shapes[i], limits);
        });
        for (std::size_t i = 0; i < shapes.size(); ++i)
            search.Merge(shapes[i], outcomes[i]);
        if (progress && !progress(static_cast<double>(batches.start[batch + 1]) / total)) {
            outcome.status = CDesignOutcome::Status::Cancelled;
            return outcome;
        }
    }
    search.Finish(outcome);
    return outcome;
}
