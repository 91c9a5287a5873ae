#include "solver/room_model.h"

#include <algorithm>
#include <cmath>

#include "levels/level_map.h"
#include "levels/player_record.h"
#include "rules/move_words.h"
#include "rules/room_geometry.h"
#include "rules/rule_numbers.h"

namespace solver {

namespace {

constexpr int kFirstX = rules::kRoomLeft, kLastX = rules::kRoomRight;
constexpr int kFirstY = rules::kRoomTop, kLastY = rules::kRoomBottom;
constexpr int kNoGroup = kModelCells + 1;

bool IsWall(float t) { return t >= 5.0f && t <= 18.0f; }
bool Busy(const ModelCell& c) { return c.slideX != 0.0f || c.slideY != 0.0f || c.popTimer != 0.0f; }
int LabelOf(int x, int y) { return ModelIndex(x, y) + 1; }

}  // namespace

void RoomModel::Load(const uint8_t* tiles, int x, int y, int facing, int held) {
  for (int i = 0; i < kModelCells; ++i) {
    cells[i] = ModelCell{};
    cells[i].tile = tiles[i];
  }
  groupCount_.fill(0);
  player = Player{};
  player.x = static_cast<float>(x);
  player.y = static_cast<float>(y);
  player.facing = static_cast<float>(facing);
  player.held = static_cast<float>(held);
  // Walls never change and nothing acts on them: the sweeps pass them by.
  open_ = 0;
  for (int x = kFirstX; x <= kLastX; ++x)
    for (int y = kFirstY; y <= kLastY; ++y)
      if (!IsWall(cells[ModelIndex(x, y)].tile))
        spots_[open_++] = Spot{static_cast<int16_t>(x), static_cast<int16_t>(y)};
  cleared = false;
  frames = 0;
  dirty_ = true;
  labelsClean_ = popDue_ = false;
  blocks_ = 0;
}

int RoomModel::At(int x, int y) const {
  if (!InRoom(x, y)) return 0;
  const ModelCell& c = C(x, y);
  return Busy(c) ? 0 : static_cast<int>(c.tile);
}

bool RoomModel::Edible(int x, int y) const {
  if (!InRoom(x, y)) return false;
  const ModelCell& c = C(x, y);
  return !Busy(c) && Cell::IsEdibleTile(c.tile);
}

bool RoomModel::Loose(const ModelCell& c, int x, int y) const {
  return c.slideX != 0.0f || c.slideY != 0.0f || Empty(x, y + 1);
}

void RoomModel::TakeLabel(ModelCell& c, int nx, int ny, int colour) const {
  const int n = At(nx, ny);
  if (n > 20 && n % 10 == colour) c.workLabel = C(nx, ny).workLabel;
}

bool RoomModel::BlocksResting() const {
  for (int k = 0; k < open_; ++k) {
    const ModelCell& c = C(spots_[k].x, spots_[k].y);
    if (c.slideX != 0.0f || c.slideY != 0.0f || c.popTimer != 0.0f || c.holdTimer != 0.0f)
      return false;
  }
  return true;
}

// The three sweeps of a frame; returns the blocks met by the first.
int RoomModel::Sweeps() {
  int blocks = 0;
  bool moved = false;
  for (int k = 0; k < open_; ++k) {
    const int x = spots_[k].x, y = spots_[k].y;
    ModelCell& c = C(x, y);
    c.workLabel = LabelOf(x, y);
    const int g = c.groupLabel;
    if (g > 0 && g < kNoGroup && c.popTimer == 0.0f && c.tile > 0.0f &&
        groupCount_[g] >= rules::kPopGroup) {
      c.popTimer = 1.0f;
      moved = true;
    }
    if (Cell::IsBlockTile(c.tile)) {
      ++blocks;
      if (c.popTimer == 0.0f) {
        const int colour = static_cast<int>(c.tile) % 10;
        TakeLabel(c, x - 1, y, colour);
        TakeLabel(c, x, y - 1, colour);
      }
    }
    if (Loose(c, x, y)) c.workLabel = kNoGroup;
    if (c.holdTimer > 0.0f) c.holdTimer -= 1.0f;
    if (c.slideY < 0.0f && c.holdTimer < 1.0f) {
      c.slideY += rules::kBlockFallStep;
      if (c.slideY > -rules::kEaseSnap) {
        c.slideY = 0.0f;
        moved = true;
      }
    }
    if (c.holdTimer < 1.0f) {
      const int at = At(x, y);
      if (Cell::IsEdibleTile(static_cast<float>(at)) && Empty(x, y + 1)) {
        moved = true;
        C(x, y + 1) = c;
        c = ModelCell{};
        C(x, y + 1).slideY = -1.0f;
      }
    }
    if (c.popTimer > 0.0f) c.popTimer += 1.0f;
    if (c.popTimer > rules::kPopLast) {
      c = ModelCell{};
      moved = true;
    }
  }
  groupCount_[kNoGroup] = 0;
  for (int k = open_ - 1; k >= 0; --k) {
    const int x = spots_[k].x, y = spots_[k].y;
    ModelCell& c = C(x, y);
    groupCount_[LabelOf(x, y)] = 0;
    c.groupLabel = 0;
    if (Cell::IsBlockTile(c.tile)) {
      const int colour = static_cast<int>(c.tile) % 10;
      TakeLabel(c, x + 1, y, colour);
      TakeLabel(c, x, y + 1, colour);
      if (Loose(c, x, y)) c.workLabel = kNoGroup;
    }
  }
  for (int k = 0; k < open_; ++k) {
    const int x = spots_[k].x, y = spots_[k].y;
    ModelCell& c = C(x, y);
    if (Cell::IsBlockTile(c.tile)) {
      const int colour = static_cast<int>(c.tile) % 10;
      TakeLabel(c, x - 1, y, colour);
      TakeLabel(c, x, y - 1, colour);
    }
    if (Loose(c, x, y)) {
      c.workLabel = kNoGroup;
      c.groupLabel = kNoGroup;
    } else {
      c.groupLabel = c.workLabel;
    }
    groupCount_[c.groupLabel] += 1;
  }
  busy_.clear();
  popDue_ = false;
  for (int i = 0; i < kModelCells; ++i) {
    const ModelCell& c = cells[i];
    if (c.holdTimer > 0.0f || c.slideY < 0.0f || c.popTimer > 0.0f) busy_.push_back(i);
    // A group of three or more pops next frame.
    if (c.groupLabel > 0 && c.groupLabel < kNoGroup && c.popTimer == 0.0f && c.tile > 0.0f &&
        groupCount_[c.groupLabel] >= rules::kPopGroup)
      popDue_ = true;
  }
  labelsClean_ = !moved;
  dirty_ = false;
  blocks_ = blocks;
  return blocks;
}

// A frame in which no cell changes what the labels read (no fall, no pop starting or ending, no
// slide coming to rest) and whose labels the last sweep worked out on a room that did not change
// under it: its sweeps would give the same labels again, so only the timers of the busy cells run.
bool RoomModel::Calm() const {
  if (dirty_ || !labelsClean_ || popDue_) return false;
  for (int i : busy_) {
    const ModelCell& c = cells[i];
    const float hold = c.holdTimer > 0.0f ? c.holdTimer - 1.0f : c.holdTimer;
    if (c.popTimer >= rules::kPopLast) return false;
    if (hold < 1.0f && c.slideY < 0.0f && c.slideY + rules::kBlockFallStep > -rules::kEaseSnap)
      return false;
    if (hold < 1.0f && c.holdTimer > 0.0f) return false;  // may fall now
  }
  return true;
}

void RoomModel::RunTimers() {
  for (int i : busy_) {
    ModelCell& c = cells[i];
    if (c.holdTimer > 0.0f) c.holdTimer -= 1.0f;
    if (c.slideY < 0.0f && c.holdTimer < 1.0f) c.slideY += rules::kBlockFallStep;
    if (c.popTimer > 0.0f) c.popTimer += 1.0f;
  }
}

void RoomModel::Frame(const Keys& keys) {
  int blocks = blocks_;
  if (Calm()) {
    RunTimers();
  } else {
    blocks = Sweeps();
  }
  ModelCell* target =
      InRoom(player.targetX, player.targetY) ? &C(player.targetX, player.targetY) : nullptr;
  const float tileBefore = target ? target->tile : 0.0f;
  const bool busyBefore = target && Busy(*target);
  if (player.held > 0.0f) ++blocks;
  if (player.action == ActionValue(Action::Standing))
    Standing(keys);
  else
    Act();
  if (target && (target->tile != tileBefore || Busy(*target) != busyBefore)) dirty_ = true;
  if (player.action != ActionValue(Action::Standing) && InRoom(player.targetX, player.targetY)) {
    const int t = ModelIndex(player.targetX, player.targetY);
    if (cells[t].holdTimer > 0.0f && std::find(busy_.begin(), busy_.end(), t) == busy_.end())
      busy_.push_back(t);
  }
  ++frames;
  if (blocks == 0) cleared = true;
}

void RoomModel::Standing(const Keys& k) {
  Player& p = player;
  p.actionTimer = 0.0f;
  const int px = Px(), py = Py();
  if (Empty(px, py + 1)) p.action = ActionValue(Action::Fall);
  if (k.left && p.action == ActionValue(Action::Standing) && p.facing == 1.0f) {
    p.action = ActionValue(Action::Settle);
    p.facing = -1.0f;
    p.actionTimer = 1.0f;
  }
  if (k.right && p.action == ActionValue(Action::Standing) && p.facing == -1.0f) {
    p.action = ActionValue(Action::Settle);
    p.facing = 1.0f;
    p.actionTimer = 1.0f;
  }
  if (k.left && !k.a && !k.b && p.action == ActionValue(Action::Standing) && p.facing == -1.0f &&
      Empty(px - 1, py))
    p.action = ActionValue(Action::Walk);
  if (k.right && !k.a && !k.b && p.action == ActionValue(Action::Standing) && p.facing == 1.0f &&
      Empty(px + 1, py))
    p.action = ActionValue(Action::Walk);
  if (k.a) {
    int tx = 0, ty = 0;
    if (k.left) tx = px - 1, ty = py;
    if (k.right) tx = px + 1, ty = py;
    if (k.down) tx = px, ty = py + 1;
    if (tx > 0 && p.held == 0.0f && Edible(tx, ty)) {
      int eat = Action::Standing;
      if (ty == py) {
        if (tx < px) p.facing = -1.0f;
        if (tx > px) p.facing = 1.0f;
        eat = Action::EatSide;
      } else if (ty == py + 1 && tx == px) {
        eat = Action::EatDown;
      }
      if (eat != Action::Standing) {
        p.targetX = tx;
        p.targetY = ty;
        p.action = ActionValue(eat);
        p.actionTimer = 0.0f;
      }
    }
    if (p.held > 0.0f) {
      auto spit = [&](int tx2, int ty2, int act) {
        p.targetX = tx2;
        p.targetY = ty2;
        p.action = ActionValue(act);
        p.actionTimer = 20.0f;
      };
      if (k.right && Empty(px + 1, py)) {
        p.facing = 1.0f;
        spit(px + 1, py, Action::SpitSide);
      }
      if (k.left && Empty(px - 1, py)) {
        p.facing = -1.0f;
        spit(px - 1, py, Action::SpitSide);
      }
      if (k.down && Empty(px, py - 1) && Empty(px, py)) spit(px, py, Action::SpitDown);
    }
  }
  if (k.b && p.action == ActionValue(Action::Standing)) {
    const int f = static_cast<int>(p.facing);
    const bool climbOne = Empty(px, py - 1) && Empty(px + f, py - 1) && !Empty(px + f, py);
    int jump = Action::Standing;
    if (p.held > 0.0f) {
      if (climbOne) jump = Action::ClimbOne;
    } else if (Empty(px, py - 1) && Empty(px, py - 2) && Empty(px + f, py - 2) &&
               !Empty(px + f, py - 1)) {
      jump = Action::ClimbTwo;
    } else if (climbOne) {
      jump = Action::ClimbOne;
    } else if (Empty(px + f, py + 1) && Empty(px + f, py) && !Empty(px + 2 * f, py) &&
               Empty(px + 2 * f, py - 1) && Empty(px + f, py - 1)) {
      jump = Action::HopClimb;
    } else if (Empty(px + f, py + 1) && Empty(px + f, py) && Empty(px + 2 * f, py) &&
               !Empty(px + 2 * f, py + 1)) {
      jump = Action::Leap;
    }
    if (jump != Action::Standing) {
      p.action = ActionValue(jump);
      p.actionTimer = 0.0f;
    }
  }
}

void RoomModel::Act() {
  Player& p = player;
  float& t = p.actionTimer;
  const float f = p.facing;
  const bool holding = p.held > 0.0f;
  const float step = holding ? 0.15f : 0.25f;
  ModelCell spare;
  ModelCell& tc = InRoom(p.targetX, p.targetY) ? C(p.targetX, p.targetY) : spare;
  auto settle = [&] {
    p.action = ActionValue(Action::Settle);
    t = 2.0f;
  };
  auto arrived = [&](float n) {
    if (p.offsetX >= n)
      p.x += n;
    else if (p.offsetX <= -n)
      p.x -= n;
    else
      return false;
    p.offsetX = 0.0f;
    return true;
  };
  switch (static_cast<int>(p.action)) {
    case Action::Settle:
      t += 1.0f;
      if (t > 8.0f) {
        t = 0.0f;
        p.action = ActionValue(Action::Standing);
      }
      break;
    case Action::Walk:
      p.offsetX += step * 0.5f * f;
      if (arrived(1.0f)) p.action = ActionValue(Action::Standing);
      break;
    case Action::EatSide:
      t += 1.0f;
      tc.holdTimer = 3.0f;
      if (t < 4.0f) tc.slideY -= 0.05f;
      if (t > 3.0f) tc.slideX -= 0.07f * f;
      if (t > 18.0f) {
        p.held = tc.tile;
        tc.tile = tc.slideX = tc.slideY = 0.0f;
        settle();
      }
      break;
    case Action::EatDown:
      t += 1.0f;
      tc.holdTimer = 3.0f;
      if (t == 12.0f && !holding) {
        p.held = tc.tile;
        tc.tile = tc.slideX = tc.slideY = 0.0f;
      }
      if (t > 5.0f && t < 12.0f) p.offsetY += 0.16f;
      if (t > 11.0f) p.offsetY = 1.0f;
      if (t > 18.0f) {
        p.y += 1.0f;
        p.offsetX = p.offsetY = 0.0f;
        settle();
      }
      break;
    case Action::SpitSide:
      t -= 1.0f;
      tc.holdTimer = 3.0f;
      if (t > 18.0f && holding) {
        tc.tile = p.held;
        tc.slideX = -f;
        tc.slideY = -0.15f;
        p.held = 0.0f;
      }
      if (t < 4.0f) tc.slideY += 0.05f;
      if (t > 3.0f) tc.slideX += 0.05f * f;
      if (t < 1.0f) {
        settle();
        tc.slideX = tc.slideY = 0.0f;
      }
      break;
    case Action::SpitDown:
      t -= 1.0f;
      tc.holdTimer = 3.0f;
      if (t == 12.0f && holding) {
        tc.tile = p.held;
        tc.slideX = tc.slideY = 0.0f;
        p.held = 0.0f;
      }
      if (t > 5.0f && t < 12.0f) p.offsetY -= 0.16f;
      if (t < 6.0f) p.offsetY = -1.0f;
      if (t < 1.0f) {
        p.offsetX = p.offsetY = 0.0f;
        p.y -= 1.0f;
        settle();
      }
      break;
    case Action::ClimbTwo:  // climb two or one cells, then walk onto the step
    case Action::ClimbOne: {
      const float rise = p.action == ActionValue(Action::ClimbTwo) ? 2.0f : 1.0f;
      t += 1.0f;
      if (t < 4.0f) p.offsetX += 0.05f * f;
      p.offsetY -= 0.15f;
      if (p.offsetY <= -rise) {
        p.y -= rise;
        p.offsetX = p.offsetY = 0.0f;
        p.action = ActionValue(Action::Walk);
        t = 0.0f;
      }
      break;
    }
    case Action::HopClimb:  // a hop ends in a climb, a leap two cells on
    case Action::Leap: {
      const bool hop = p.action == ActionValue(Action::HopClimb);
      t += 1.0f;
      p.offsetX += 0.15f * f;
      if (arrived(hop ? 1.0f : 2.0f)) {
        p.action = hop ? ActionValue(Action::ClimbOne) : ActionValue(Action::Standing);
        if (hop) t = 0.0f;
      }
      break;
    }
    case Action::Fall:
      p.offsetY += holding ? 0.2f : 0.15f;
      if (p.offsetY >= 1.0f) {
        p.y += 1.0f;
        p.offsetY = 0.0f;
        p.action = ActionValue(Action::Standing);
        if (Empty(Px(), Py() + 1)) p.action = ActionValue(Action::Fall);
      }
      break;
    default:
      break;
  }
}

bool RoomModel::Settle(int cap) {
  int still = 0;
  for (int i = 0; i < cap; ++i) {
    const bool rest = AtRest();
    if (rest && ++still >= rules::kRestUpdates) return true;
    if (!rest) still = 0;
    Frame(Keys{});
    if (cleared) return true;
  }
  return false;
}

bool RoomModel::UntilReady(int cap) {
  for (int i = 0; i < cap && !Ready(); ++i) {
    Frame(Keys{});
    if (cleared) return true;
  }
  return Ready();
}

bool RoomModel::Play(const std::string& move, int cap) {
  std::string_view rest = move;
  for (bool more = true; more;) {
    Frame(rules::KeysOfPart(rules::TakePart(rest, more)));
    if (cleared) return true;
    if (!more) break;
    if (!UntilReady(cap)) return false;
    if (cleared) return true;
  }
  return Settle(cap);
}

}  // namespace solver
