/*
 * Plays the rules of the board and reports what happens as a list of timed events. A level is
 * built first; then a shot is traced to where it stops, and its landing is worked out to the end
 * in one call. Within a landing, steps wait in a queue and run in time order on a clock that jumps
 * from one to the next, and may queue further steps. They change the board as they run, so when
 * the call returns the board is already final and the events tell when to show each change.
 */
#include "GameLogic.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace OrbVolley {

namespace G = GameplayConstants;
using Type = BoardEvent::Type;

// ---------------------------------------------------------------- building

void GameLogic::Build(const LevelInfo& lvl, std::vector<ColorBubbleType> colors, const LayoutInfo& lay) {
    info = lvl;
    layout = lay;
    layout.authoredRows = lvl.Rows;
    layout.columns = lvl.Columns;
    layout.scrolledHeight = 0.0f;
    // The caller's colours win; without them the level's own stand in for the random slots.
    randomColors = colors.empty() ? lvl.AvailableColors : std::move(colors);
    level = Level(lvl.Rows, lvl.Columns);
    state.Reset();
    GameStarted = GameWon = GameLost = false;
    scrollingOn = true;
    nextId = 1;
    // Both loops stop at the shorter of board and document, so a short row in the document leaves
    // its remaining slots empty.
    for (int r = 0; r < lvl.Rows && r < static_cast<int>(lvl.Tiles.size()); ++r) {
        const auto& row = lvl.Tiles[static_cast<size_t>(r)].Tiles;
        for (int c = 0; c < level.Width(r) && c < static_cast<int>(row.size()); ++c) {
            const TileInfo& t = row[static_cast<size_t>(c)];
            Bubble b;
            switch (t.kind) {
                case TileInfo::Variant::None:
                    continue;
                case TileInfo::Variant::BubbleTileInfo:
                    b = MakeBubble(BubbleKind::Color, t.type, t.cover);
                    break;
                case TileInfo::Variant::RandomBubbleTileInfo: {
                    // Slots beyond the list wrap around: with three colours, slot 4 becomes 4 % 3
                    // = 1, the second colour.
                    int slot = randomColors.empty() ? 0 : t.type % static_cast<int>(randomColors.size());
                    int colour =
                        randomColors.empty() ? 0 : static_cast<int>(randomColors[static_cast<size_t>(slot)]);
                    b = MakeBubble(BubbleKind::Color, colour, t.cover);
                    break;
                }
                case TileInfo::Variant::BlockerTileInfo:
                    b = MakeBubble(BubbleKind::Blocker, t.type);
                    break;
                case TileInfo::Variant::BoosterTileInfo:
                    b = MakeBubble(BubbleKind::Booster, t.type);
                    break;
                case TileInfo::Variant::CollectableTileInfo:
                    b = MakeBubble(BubbleKind::Collectable, t.type);
                    break;
            }
            b.Row = r;
            b.Column = c;
            level.Tiles[static_cast<size_t>(r)][static_cast<size_t>(c)] = b;
        }
    }
    // Uses the same wrap-around as the tiles above, so a goal counts the colour its slot received
    // on the board.
    for (LevelGoal& g : info.Goals)
        if (g.kind == LevelGoal::Variant::CollectRandomBubblesGoal && !randomColors.empty())
            g.ConcreteType =
                static_cast<int>(randomColors[static_cast<size_t>(g.Type) % randomColors.size()]);
    // One flag per column of row 0, set where a bubble hangs at the start and cleared when the
    // leaf is released. Without a leaves goal they stay 0, so none is released.
    leaves.assign(static_cast<size_t>(lvl.Columns), 0);
    if (info.HasLeavesGoal())
        for (int c = 0; c < level.Width(0); ++c) leaves[static_cast<size_t>(c)] = level.Placed(0, c) ? 1 : 0;
    // FinishScroll measures from this how far the board has to move.
    ground = level.GetGround();
    UpdateAvailableColors();
}

// Gives a fresh id each time, by which queued steps recognise their bubble. A cover is kept on
// colour bubbles only.
Bubble GameLogic::MakeBubble(BubbleKind kind, int type, CoverType cover) {
    Bubble b;
    b.kind = kind;
    b.type = type;
    b.cover = kind == BubbleKind::Color ? cover : CoverType::None;
    b.id = nextId++;
    return b;
}

ColorBubbleType GameLogic::DrawShootingColor() const {
    // The list holds a colour once however many such bubbles there are, so one red bubble among
    // fifty blue ones makes red as likely as blue.
    const auto& from = shootingColors.empty() ? info.AvailableColors : shootingColors;
    if (from.empty()) return ColorBubbleType::Red;
    return from[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(from.size())))];
}

// Collects the distinct colours still on the board, so the hand is not dealt one that has gone.
void GameLogic::UpdateAvailableColors() {
    shootingColors.clear();
    for (const auto& row : level.Tiles)
        for (const Bubble& b : row)
            if (b.IsColor() &&
                std::find(shootingColors.begin(), shootingColors.end(), b.color()) == shootingColors.end())
                shootingColors.push_back(b.color());
    // With no colour left on the board the hand still needs one: the level's own colours.
    if (shootingColors.empty()) shootingColors = info.AvailableColors;
}

// Lets the level's full set of colours be drawn again, until the next UpdateAvailableColors
// narrows it.
void GameLogic::ResetAvailableShootingBubbles() {
    shootingColors = info.AvailableColors;
}

// A little above the centres of row 0, by 0.6 of a tile; 0 once that row is empty.
float GameLogic::TopLineY() const {
    for (int c = 0; c < level.Width(0); ++c)
        if (level.Placed(0, c)) return PositionOf(0, c).y + layout.tileHeight * 0.6f;
    return 0.0f;
}

// ---------------------------------------------------------------- flight

Flight GameLogic::TraceShot(glm::vec2 from, glm::vec2 dir, float leftWall, float rightWall) const {
    Flight f;
    f.path.push_back(from);
    // Without a direction the flight is just its starting point, with neither flag set.
    if (glm::length(dir) < 1e-6f) return f;
    dir = glm::normalize(dir);
    const float reach = touchDistance > 0.0f ? touchDistance : layout.tileWidth * 0.8f;
    // Small against the reach, so a bubble can't be stepped over: with a tile width of 100 and no
    // touchDistance set, the step is 10 and the reach 80.
    const float step = layout.tileWidth * 0.1f;
    const float top = PositionOf(0, 0).y;
    glm::vec2 p = from;
    // The limit ends a shot that would bounce between the walls without meeting a bubble or the
    // top, such as a level one.
    for (int i = 0; i < 20000; ++i) {
        p += dir * step;
        // The wall counts only for a shot moving towards it, so one that is already turning back
        // is not reversed again.
        if ((p.x < leftWall && dir.x < 0.0f) || (p.x > rightWall && dir.x > 0.0f)) {
            p.x = p.x < leftWall ? leftWall : rightWall;
            f.path.push_back(p);
            dir.x = -dir.x;
        }
        // The nearest placed bubble within reach stops it.
        float best = reach;
        for (int r = 0; r < level.Rows; ++r) {
            float rowY = PositionOf(r, 0).y;
            // A row further away than the reach in height alone can't hold a bubble within it.
            if (std::abs(rowY - p.y) > reach) continue;
            for (int c = 0; c < level.Width(r); ++c) {
                if (!level.Placed(r, c)) continue;
                float d = glm::length(PositionOf(r, c) - p);
                if (d < best) {
                    best = d;
                    f.touchedBubble = true;
                    f.touched = {r, c};
                }
            }
        }
        // Tested before the top, so a bubble within reach wins over the ceiling.
        if (f.touchedBubble) break;
        if (p.y >= top) {
            p.y = top;
            f.hitTop = true;
            // The nearest slot of row 0; the later column on a tie.
            float nearest = 1e30f;
            for (int c = 0; c < level.Width(0); ++c) {
                float d = std::abs(PositionOf(0, c).x - p.x);
                if (d <= nearest) {
                    nearest = d;
                    f.touched = {0, c};
                }
            }
            break;
        }
    }
    f.path.push_back(p);
    return f;
}

// ---------------------------------------------------------------- the timed sequence

void GameLogic::At(float time, std::function<void()> act) {
    // The sequence number breaks ties, so steps for the same moment run in the order they were
    // queued. The comparison is reversed to bring the earliest step to the front of the heap, and
    // Run must use the same one.
    queue_.push_back({time, seq_++, std::move(act)});
    std::push_heap(queue_.begin(), queue_.end(), [](const Pending& a, const Pending& b) {
        return a.time > b.time || (a.time == b.time && a.seq > b.seq);
    });
}

void GameLogic::Run() {
    auto later = [](const Pending& a, const Pending& b) {
        return a.time > b.time || (a.time == b.time && a.seq > b.seq);
    };
    while (!queue_.empty()) {
        std::pop_heap(queue_.begin(), queue_.end(), later);
        // Taken out of the queue before it runs, because a step may call At and change the queue
        // under it.
        Pending p = std::move(queue_.back());
        queue_.pop_back();
        now_ = p.time;
        p.act();
    }
}

void GameLogic::Emit(BoardEvent e) {
    // Stamps the event with the clock and the score as they stand now, so a change to the score
    // must come before its event.
    e.time = now_;
    e.score = state.Score;
    if (out_) out_->push_back(e);
}

// Slot and id must both match. Between queueing and running, the bubble may have gone or another
// may have taken its slot, and the step must then leave the newcomer alone.
const Bubble* GameLogic::Find(const Member& m) const {
    const Bubble* b = level.Placed(m.slot.row, m.slot.column);
    return b && b->id == m.id ? b : nullptr;
}

Bubble* GameLogic::Find(const Member& m) {
    Bubble* b = level.Placed(m.slot.row, m.slot.column);
    return b && b->id == m.id ? b : nullptr;
}

// Notes who is in the slots now, dropping empty ones, so later steps can tell whether they still
// mean the same bubbles.
std::vector<GameLogic::Member> GameLogic::Members(const std::vector<Slot>& slots) const {
    std::vector<Member> out;
    for (Slot s : slots)
        if (const Bubble* b = level.Placed(s.row, s.column)) out.push_back({s, b->id});
    return out;
}

bool GameLogic::InCurrent(int id) const {
    return std::find(currentExplodingBubbles_.begin(), currentExplodingBubbles_.end(), id) !=
           currentExplodingBubbles_.end();
}

// ---------------------------------------------------------------- landing

std::vector<BoardEvent> GameLogic::Land(const Bubble& shot, const Flight& flight, int bubblesLeft) {
    // Queues the first steps, runs the queue dry, then settles the scroll and the colours for the
    // next shot. The scroll comes after Run because it needs the final board and the time of the
    // last restart.
    std::vector<BoardEvent> events;
    out_ = &events;
    now_ = 0.0f;
    lastScrollRestart_ = 0.0f;
    chainEnd_ = 0.0f;
    bubblesLeft_ = bubblesLeft;
    queue_.clear();
    HandleMatches(shot, flight.touched, flight.end(), flight.hitTop && !flight.touchedBubble);
    Run();
    FinishScroll();
    UpdateAvailableColors();
    out_ = nullptr;
    // The scroll sets the clock from its own restart time, not from the last step, so events may
    // have been added out of order. The stable sort keeps events of the same moment in the order
    // they were emitted.
    std::stable_sort(events.begin(), events.end(),
                     [](const BoardEvent& a, const BoardEvent& b) { return a.time < b.time; });
    return events;
}

// Tests the goals outside a landing, at time 0: the list holds a win, a loss or nothing.
std::vector<BoardEvent> GameLogic::CheckGoalsNow(int bubblesLeft) {
    std::vector<BoardEvent> events;
    out_ = &events;
    now_ = 0.0f;
    bubblesLeft_ = bubblesLeft;
    CheckGoals();
    out_ = nullptr;
    return events;
}

void GameLogic::HandleMatches(Bubble shot, Slot touched, glm::vec2 at, bool hitTop) {
    std::vector<EmptySlot> candidates =
        LevelUtils::GetEmptyNeighbours(level, touched.row, touched.column, layout);
    if (candidates.empty()) {
        // Nothing free around the touched slot: the nearest free slot of the whole board (or the row
        // under it), so the shot always comes to rest and the input unlocks.
        for (int r = 0; r <= level.Rows; ++r)
            for (int c = 0; c < level.Width(r); ++c)
                if (r == level.Rows || level.GetTile(r, c)->empty())
                    candidates.push_back({{r, c}, PositionOf(r, c)});
        engine::Log::Warning("bubble shot with no free slot around its landing; using the nearest free slot");
    }
    const EmptySlot* best = nullptr;
    float bestDistance = 0.0f;
    // The free slot closest to where the flight ended wins; on a tie, the one listed first.
    for (const EmptySlot& e : candidates) {
        float d = glm::length(e.position - at);
        if (!best || d < bestDistance) {
            best = &e;
            bestDistance = d;
        }
    }
    if (!best) {
        Emit({.type = Type::InputUnlocked});
        return;
    }
    Slot slot = best->slot;
    // The new slot may lie just under the board, so the row must exist before the bubble is stored
    // in it.
    if (slot.row >= level.Rows) {
        level.AddBottomRow();
        Emit({.type = Type::RowAdded, .row = slot.row});
    }
    shot.Row = slot.row;
    shot.Column = slot.column;
    shot.IsBeingDestroyed = false;
    level.Tiles[static_cast<size_t>(slot.row)][static_cast<size_t>(slot.column)] = shot;
    // Kept with its final row and column: blasts spread from this slot, and a colour bomb set off
    // later takes this bubble's colour.
    lastShotBubble = shot;
    Emit({.type = Type::Placed,
          .id = shot.id,
          .row = slot.row,
          .column = slot.column,
          .kind = shot.kind,
          .type2 = shot.type});
    Member m{slot, shot.id};
    // The shot is resolved at 0.05 s, once it has moved into place, and the scroll wait restarts
    // at 0.35 s, when the shake is over.
    At(G::LandingMoveTime, [this, m, touched, hitTop] { Resolve(m, touched, hitTop); });
    At(G::ShakeTime, [this] { RestartScroll(); });
}

void GameLogic::Resolve(Member m, Slot touched, bool hitTop) {
    Emit({.type = Type::Landed, .id = m.id, .row = m.slot.row, .column = m.slot.column});
    const Bubble* shotPtr = Find(m);
    if (!shotPtr) return;
    // A copy, because the steps below may empty the slot the pointer refers to.
    const Bubble shot = *shotPtr;
    // Boosters beside the landing come first, and touching one replaces the search for a colour
    // match. Energy bubbles and hand boosters still act further down in either case.
    bool touchedBooster = false;
    for (Slot n : LevelUtils::GetNeighbours(level, m.slot)) {
        const Bubble* b = level.Placed(n.row, n.column);
        if (b && b->kind == BubbleKind::Booster) {
            touchedBooster = true;
            DestroyTiles(Members(ResolveBooster(*b, shot)), false, false);
        }
    }
    if (touchedBooster) {
        // The shot goes at once, while the boosters' blasts wait in the queue. If a blast lists
        // the shot as well, its step finds nothing there and passes.
        DestroyBubble(m, true);
    } else {
        for (Slot n : LevelUtils::GetNeighbours(level, m.slot)) {
            Bubble* b = level.Placed(n.row, n.column);
            // Clouds beside the landing go before the match is looked for, so it sees these
            // bubbles uncovered.
            if (b->IsColor() && b->cover == CoverType::Cloud) {
                b->cover = CoverType::None;
                Emit({.type = Type::CloudRemoved, .id = b->id, .row = n.row, .column = n.column});
            }
        }
        if (shot.IsColor()) {
            std::vector<Slot> group = LevelUtils::GetMatches(level, m.slot);
            // With two alike nothing is removed, so the end test runs here; otherwise the last
            // bubble could be spent without a loss. With three, the test follows after the blast
            // and the falling.
            if (static_cast<int>(group.size()) < G::NumBubblesNeededForMatch)
                CheckGoals();
            else
                DestroyTiles(Members(group), false, true);
        }
    }
    if (shot.kind == BubbleKind::Purchasable) {
        // At the top no bubble was touched, so a filled slot of row 0 stands in. The loop keeps
        // overwriting it, so the last column wins; a horizontal bomb thereby clears row 0.
        if (hitTop)
            for (int c = 0; c < level.Width(0); ++c)
                if (level.Placed(0, c)) touched = {0, c};
        DestroyTiles(Members(ResolvePurchasable(shot, touched)), false, false);
        // The shot is in its own blast list, but it goes now, and its queued step will find the
        // slot changed.
        DestroyBubble(m, false);
        Emit({.type = Type::SpecialResolved,
              .id = shot.id,
              .row = hitTop ? m.slot.row : touched.row,
              .column = hitTop ? m.slot.column : touched.column,
              .kind = shot.kind,
              .type2 = shot.type});
    }
    if (shot.kind == BubbleKind::Special) {
        DestroyTiles(Members(LevelUtils::GetNeighboursInRadius(level, m.slot, 2)), false, false);
        Emit({.type = Type::SpecialResolved,
              .id = shot.id,
              .row = m.slot.row,
              .column = m.slot.column,
              .kind = shot.kind});
    }
}

std::vector<Slot> GameLogic::ResolveBooster(const Bubble& booster, const Bubble& shot) const {
    Slot at{booster.Row, booster.Column};
    switch (static_cast<BoosterBubbleType>(booster.type)) {
        case BoosterBubbleType::Bomb:
            return LevelUtils::GetNeighboursInRadius(level, at, 1);
        case BoosterBubbleType::HorizontalBomb: {
            std::vector<Slot> row;
            for (int c = 0; c < level.Width(at.row); ++c)
                if (level.Placed(at.row, c)) row.push_back({at.row, c});
            return row;
        }
        case BoosterBubbleType::ColorBomb: {
            // The booster's own slot comes first, and it is all a shot without colour sets off.
            // Otherwise bubbles of the shot's colour join in, as long as their centres lie between
            // 0 and screenTop, so those out of view are spared.
            std::vector<Slot> out{at};
            if (!shot.IsColor()) return out;
            for (int r = 0; r < level.Rows; ++r)
                for (int c = 0; c < level.Width(r); ++c) {
                    const Bubble* b = level.Placed(r, c);
                    float y = PositionOf(r, c).y;
                    if (b && b->IsColor() && b->type == shot.type && y >= 0.0f && y <= screenTop)
                        out.push_back({r, c});
                }
            return out;
        }
    }
    return {at};
}

std::vector<Slot> GameLogic::ResolvePurchasable(const Bubble& shot, Slot touched) const {
    Slot at{shot.Row, shot.Column};
    switch (static_cast<PurchasableBoosterBubbleType>(shot.type)) {
        case PurchasableBoosterBubbleType::CircleBomb:
            return LevelUtils::GetNeighboursInRadius(level, at, 1);
        case PurchasableBoosterBubbleType::HorizontalBomb: {
            std::vector<Slot> out{at};
            // Skips the shot's own slot, which is already in the list, when it lies in the touched
            // row.
            for (int c = 0; c < level.Width(touched.row); ++c)
                if (level.Placed(touched.row, c) && !(Slot{touched.row, c} == at))
                    out.push_back({touched.row, c});
            return out;
        }
        case PurchasableBoosterBubbleType::RainbowBubble: {
            std::vector<Slot> out{at};
            const Bubble* t = level.Placed(touched.row, touched.column);
            // The group of the touched colour goes whatever its size: the usual minimum of three
            // is not asked here.
            if (t && t->IsColor())
                for (Slot s : LevelUtils::GetMatches(level, touched)) out.push_back(s);
            return out;
        }
        case PurchasableBoosterBubbleType::SuperAim:
            break;
    }
    return {at};
}

// ---------------------------------------------------------------- removing

void GameLogic::DestroyTiles(const std::vector<Member>& tiles, bool fall, bool transformVoids) {
    Emit({.type = Type::OrbStep});
    // The ids removed together. DestroyBubble consults them so that a stone, void or booster
    // target that has its own step in this blast is not dealt with twice.
    currentExplodingBubbles_.clear();
    for (const Member& m : tiles) currentExplodingBubbles_.push_back(m.id);
    // Falling bubbles leave within this call, and the goals are tested once they have been
    // counted. Exploding ones are queued one by one below.
    if (fall) {
        for (const Member& m : tiles) DestroyBubbleFalling(m);
        UpdateAvailableColors();
        CheckGoals();
        RestartScroll();
        return;
    }
    // Exploded in rings around the last shot bubble.
    Slot centre{lastShotBubble.Row, lastShotBubble.Column};
    std::vector<Member> ordered;
    std::vector<char> placed(tiles.size(), 0);
    // Sorts by distance from the shot and keeps the list's order within a ring: distances 0, 2, 1,
    // 1 give the first, third, fourth, then second tile. Rings 0 to 19 are searched; a tile
    // further out is left out of the blast.
    for (int ring = 0; ring < G::MaxExplosionRings && ordered.size() < tiles.size(); ++ring)
        for (size_t i = 0; i < tiles.size(); ++i)
            if (!placed[i] && LevelUtils::Distance(centre, tiles[i].slot) == ring) {
                placed[i] = 1;
                ordered.push_back(tiles[i]);
            }
    if (ordered.size() < tiles.size()) engine::Log::Warning("This should never happen. Aborting loop.");
    UpdateAvailableColors();
    if (ordered.empty()) return;
    const float start = now_;
    for (size_t i = 0; i < ordered.size(); ++i) {
        Member m = ordered[i];
        bool last = i + 1 == ordered.size();
        // From 0.05 s, four bubbles burst at 0.05, 0.15, 0.25 and 0.35, each removed 0.03 s later,
        // so the sequence ends at 0.38.
        float t = start + static_cast<float>(i) * G::ExplosionInterval;
        At(t, [this, m, transformVoids, last] {
            // Looked up again, as an earlier step may have removed it. A bubble under ice gets no
            // explosion event, since the hit merely breaks its ice.
            const Bubble* b = Find(m);
            bool destroyable = b && b->CanBeDestroyed();
            if (destroyable && !(b->IsColor() && b->cover == CoverType::Ice))
                Emit({.type = Type::Exploding, .id = m.id, .row = m.slot.row, .column = m.slot.column});
            At(now_ + G::ExplosionDestroyDelay, [this, m, transformVoids, last, destroyable] {
                if (destroyable) DestroyBubble(m, transformVoids);
                // Tied to the place in the order and not to the bubble, so the sequence ends even
                // when the last bubble had already gone.
                if (last) EndExplosionSequence();
            });
        });
    }
}

// Runs once per blast, after its last bubble, so the islands are looked for on a board with the
// whole blast removed.
void GameLogic::EndExplosionSequence() {
    RemoveFloatingIslands();
    RestartScroll();
    if (shouldChainVoids_) ChainVoids();
}

void GameLogic::DestroyBubble(Member m, bool transformVoids) {
    Bubble* b = Find(m);
    if (!b || b->IsBeingDestroyed) return;
    // Set before any neighbour is touched, so a chain that leads back here stops at the test
    // above.
    b->IsBeingDestroyed = true;
    const Bubble self = *b;
    Slot at = m.slot;
    // Leaves hang on row 0 and go with the bubble below them. Ice holds the leaf, since the first
    // hit leaves the bubble in place.
    if (at.row == 0 && at.column < static_cast<int>(leaves.size()) &&
        leaves[static_cast<size_t>(at.column)] && !(self.IsColor() && self.cover == CoverType::Ice)) {
        leaves[static_cast<size_t>(at.column)] = 0;
        state.OnLeavesCollected(1);
        Emit({.type = Type::LeafReleased, .row = 0, .column = at.column});
    }
    // The ice takes this hit: no score and no count, and the mark is cleared again so the next hit
    // can destroy the bubble.
    if (self.IsColor() && self.cover == CoverType::Ice) {
        b->cover = CoverType::None;
        b->IsBeingDestroyed = false;
        Emit({.type = Type::IceBroken, .id = self.id, .row = at.row, .column = at.column});
        return;
    }
    if (self.IsColor()) {
        for (Slot n : LevelUtils::GetNeighbours(level, at)) {
            const Bubble* s = level.Placed(n.row, n.column);
            // Stones beside a destroyed colour bubble break with it, unless they have their own
            // step in the blast. They are destroyed without turning voids.
            if (s->IsBlocker(BlockerBubbleType::Stone) && !InCurrent(s->id)) DestroyBubble({n, s->id}, false);
        }
        if (self.cover == CoverType::Cloud) {
            b->cover = CoverType::None;
            Emit({.type = Type::CloudRemoved, .id = self.id, .row = at.row, .column = at.column});
        }
        if (transformVoids) {
            bool chains = false;
            std::vector<Member> turned;
            for (Slot n : LevelUtils::GetNeighbours(level, at)) {
                Bubble* v = level.Placed(n.row, n.column);
                if (!v->IsBlocker(BlockerBubbleType::VoidBubble) || InCurrent(v->id) || v->IsBeingDestroyed)
                    continue;
                int old = v->id;
                // The void takes the destroyed bubble's colour under a new id, so steps queued for
                // the void no longer apply. The event carries both ids to link the old bubble with
                // the new one.
                Bubble colour = MakeBubble(BubbleKind::Color, self.type);
                colour.Row = n.row;
                colour.Column = n.column;
                *v = colour;
                turned.push_back({n, colour.id});
                newBubbles_.push_back({n, colour.id});
                Emit({.type = Type::VoidTurned,
                      .id = old,
                      .newId = colour.id,
                      .row = n.row,
                      .column = n.column,
                      .kind = BubbleKind::Color,
                      .type2 = self.type});
            }
            // Checked after the neighbours have turned, so bubbles turned together count towards
            // the same group. This just asks for a chain; ChainVoids counts the groups again when
            // it runs.
            for (const Member& t : turned)
                if (static_cast<int>(LevelUtils::GetMatches(level, t.slot).size()) >=
                    G::NumBubblesNeededForMatch)
                    chains = true;
            if (chains) shouldChainVoids_ = true;
        }
        // Reached only past the ice test, so an iced bubble counts towards the goals on the hit
        // that removes it.
        state.OnBubblesCollected(self.color(), 1);
    }
    if (self.kind == BubbleKind::Booster) {
        std::vector<Member> list;
        // Worked out before DestroyTiles, which replaces the ids of the running blast that
        // InCurrent tests.
        for (const Member& o : Members(ResolveBooster(self, lastShotBubble)))
            if (!InCurrent(o.id)) list.push_back(o);
        RemoveBubble(m, Type::Destroyed);
        DestroyTiles(list, false, true);
        return;
    }
    RemoveBubble(m, Type::Destroyed);
}

void GameLogic::RemoveBubble(Member m, BoardEvent::Type how) {
    Bubble* b = Find(m);
    if (!b) return;
    Bubble self = *b;
    *b = Bubble{};
    // Counted here because exploding and falling both pass through, so a collectable counts
    // whichever way it leaves.
    if (self.kind == BubbleKind::Collectable)
        state.OnCollectablesCollected(static_cast<CollectableBubbleType>(self.type), 1);
    state.Score += DefaultBubbleScore;
    Emit({.type = how,
          .id = self.id,
          .row = m.slot.row,
          .column = m.slot.column,
          .kind = self.kind,
          .type2 = self.type});
}

void GameLogic::DestroyBubbleFalling(Member m) {
    Bubble* b = Find(m);
    if (!b || b->IsBeingDestroyed) return;
    // A sticky bubble is destroyed and not dropped, so its event is Destroyed. The others skip
    // what DestroyBubble does for ice, leaves and neighbours, and colours count at once.
    if (b->IsBlocker(BlockerBubbleType::StickyBubble)) {
        DestroyBubble(m, true);
        return;
    }
    if (b->IsColor()) state.OnBubblesCollected(b->color(), 1);
    RemoveBubble(m, Type::Fell);
}

void GameLogic::RemoveFloatingIslands() {
    std::vector<Member> falling;
    for (const auto& island : LevelUtils::FindFloatingIslands(level)) {
        bool sticky = std::any_of(island.begin(), island.end(), [this](Slot s) {
            return level.Placed(s.row, s.column)->IsBlocker(BlockerBubbleType::StickyBubble);
        });
        // A sticky bubble holds its island up as long as something hangs with it; alone, it comes
        // down.
        if (island.size() > 1 && sticky) continue;
        for (const Member& m : Members(island)) falling.push_back(m);
    }
    if (falling.empty()) {
        // With nothing to fall, the goals are tested a sixtieth of a second later. Otherwise the
        // falling branch of DestroyTiles tests them, so the end test follows the blast in both
        // cases.
        At(now_ + 1.0f / 60.0f, [this] { CheckGoals(); });
        return;
    }
    At(now_ + G::FloatingIslandsRemovalDelay, [this, falling] { DestroyTiles(falling, true, true); });
}

void GameLogic::ChainVoids() {
    shouldChainVoids_ = false;
    isChainingVoids_ = true;
    // Chains can overlap, as the blasts of one may start another; the counter tells when the last
    // has finished.
    voidCounter_ += 1;
    At(now_ + G::VoidChainSpeed, [this] {
        // Two turned bubbles may share a group, which must explode once. In a group of four the
        // first takes all four, and the second finds none left and is skipped.
        std::vector<int> handled;
        std::vector<Member> fresh = newBubbles_;
        for (const Member& n : fresh) {
            if (!Find(n)) continue;
            std::vector<Member> group;
            for (const Member& g : Members(LevelUtils::GetMatches(level, n.slot)))
                if (std::find(handled.begin(), handled.end(), g.id) == handled.end()) group.push_back(g);
            if (static_cast<int>(group.size()) < G::NumBubblesNeededForMatch) continue;
            for (const Member& g : group) handled.push_back(g.id);
            DestroyTiles(group, false, true);
        }
        newBubbles_.clear();
        At(now_ + G::VoidChainFinishDelay, [this] {
            voidCounter_ -= 1;
            if (voidCounter_ <= 0) {
                voidCounter_ = 0;
                isChainingVoids_ = false;
                // A chain begun at 1.0 s ends at 2.5: 1 s before its groups explode and 0.5 s
                // after. FinishScroll keeps the input locked until then.
                chainEnd_ = std::max(chainEnd_, now_);
            }
        });
    });
}

// ---------------------------------------------------------------- the end test and the scroll

bool GameLogic::AllGoalsComplete() const {
    // True for a level without goals.
    return std::all_of(info.Goals.begin(), info.Goals.end(),
                       [this](const LevelGoal& g) { return g.IsComplete(state); });
}

void GameLogic::CheckGoals() {
    // Called several times in one landing; the first result stands, so a win can't turn into a
    // loss or be reported twice.
    if (GameWon || GameLost) return;
    // Tested before the loss, so reaching the goals with the last bubble wins.
    if (AllGoalsComplete()) {
        GameWon = true;
        EndGame();
        Emit({.type = Type::Won});
    } else if (bubblesLeft_ <= 0) {
        GameLost = true;
        EndGame();
        Emit({.type = Type::Lost});
    }
}

void GameLogic::FinishScroll() {
    // Counted from the last restart, so a landing whose blasts keep restarting the wait scrolls
    // once, after them.
    now_ = lastScrollRestart_ + G::ScrollWait;
    float unlock = now_;
    if (scrollingOn) {
        int newGround = level.GetGround();
        int rows = newGround - ground;
        ground = newGround;
        // Two rows at a tile height of 100 make 170. Fewer rows than before give a negative
        // distance, which moves the board the other way.
        float d = layout.tileHeight * static_cast<float>(rows) * G::TileHeightMultiplier;
        float before = layout.scrolledHeight;
        layout.scrolledHeight += d;
        if (PositionOf(0, 0).y > topPivotY) {
            if (d != 0.0f) Emit({.type = Type::Scrolled, .offset = layout.scrolledHeight});
        } else {
            // Row 0 would come down into view: it rests at 0.7 of the screen from now on.
            layout.scrolledHeight = before;
            // Worked out from the height before this landing. With the pivot at 700 and row 0 back
            // at 760, it adds -60 and row 0 rests at 700. Scrolling is then off until the next
            // Build.
            layout.scrolledHeight += topPivotY - PositionOf(0, 0).y;
            scrollingOn = false;
            Emit({.type = Type::Scrolled, .offset = layout.scrolledHeight});
        }
        unlock += G::LevelScrollSpeed;
    }
    // Input waits for whichever ends later, the scroll or the void chain: 0.95 s against 2.5 s
    // unlocks at 2.5.
    now_ = std::max(unlock, chainEnd_);
    Emit({.type = Type::InputUnlocked});
}

// ---------------------------------------------------------------- checks

bool GameLogic::BoardAtRest() const {
    // Rows must have their proper width, and the sole islands allowed are those
    // RemoveFloatingIslands leaves hanging: more than one bubble, with a sticky one among them.
    for (int r = 0; r < level.Rows; ++r)
        if (static_cast<int>(level.Tiles[static_cast<size_t>(r)].size()) != level.Width(r)) return false;
    for (const auto& island : LevelUtils::FindFloatingIslands(level)) {
        bool sticky = std::any_of(island.begin(), island.end(), [this](Slot s) {
            return level.Placed(s.row, s.column)->IsBlocker(BlockerBubbleType::StickyBubble);
        });
        if (!(island.size() > 1 && sticky)) return false;
    }
    return true;
}

// A negative type counts the whole kind.
int GameLogic::CountOnBoard(BubbleKind kind, int type) const {
    int n = 0;
    for (const auto& row : level.Tiles)
        for (const Bubble& b : row)
            if (b.kind == kind && (type < 0 || b.type == type)) ++n;
    return n;
}

}  // namespace OrbVolley
