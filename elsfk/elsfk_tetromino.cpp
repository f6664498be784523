/*
 * Draws one piece and keeps its nodes in step with the model. A move asks state_ first, and only
 * when that succeeds are the nodes placed again, so a refused move changes nothing on screen.
 * Creation depends on two globals: isBigBlockCreate, which marks the next piece as the falling
 * one, and the colour queue g_array. Columns grow to the left, so x is minus the column times the
 * cell size.
 */
#include "elsfk/elsfk_tetromino.h"

#include "elsfk/elsfk_globals.h"
#include "engine/log.h"
#include "engine/picture.h"

namespace {
constexpr const char* kColourPictures[kElsfkColours] = {
    "gameScene/red.png", "gameScene/blue.png", "gameScene/yellow.png", "gameScene/green.png",
    "gameScene/purple.png"};
}  // namespace

// A picture depends on the colour alone, so a row repeats it for the piece types. The macro writes
// seven entries and must follow kPieceTypes: with more types the remaining entries would be null.
#define ELSFK_ALL_TYPES(c) {c, c, c, c, c, c, c}
const char* const blockPictures[kElsfkColours][elsfk::kPieceTypes] = {
    ELSFK_ALL_TYPES(kColourPictures[0]), ELSFK_ALL_TYPES(kColourPictures[1]),
    ELSFK_ALL_TYPES(kColourPictures[2]), ELSFK_ALL_TYPES(kColourPictures[3]),
    ELSFK_ALL_TYPES(kColourPictures[4])};
#undef ELSFK_ALL_TYPES

namespace {
int clampColour(int c) { return c < 0 || c >= kElsfkColours ? 0 : c; }
}  // namespace

ElsfkTetromino* ElsfkTetromino::create(int type, float cellSize, const int* grid, eng::Node* parent,
                                       bool withShadow) {
  auto* piece = eng::pooled(new ElsfkTetromino());
  return piece->init(type, cellSize, grid, parent, withShadow, -1) ? piece : nullptr;
}

ElsfkTetromino* ElsfkTetromino::createPreview(int type, int colour, float cellSize, eng::Node* parent) {
  auto* piece = eng::pooled(new ElsfkTetromino());
  // The colour is clamped before the call, so a negative one becomes 0 and is not taken for the -1
  // that means "use the queue".
  return piece->init(type, cellSize, nullptr, parent, false, clampColour(colour)) ? piece : nullptr;
}

bool ElsfkTetromino::init(int type, float cellSize, const int* grid, eng::Node* parent, bool withShadow,
                          int fixedColour) {
  // The flag is read and cleared before any check, so it counts for one piece only, even when that
  // piece cannot be made.
  const bool falling = isBigBlockCreate;
  isBigBlockCreate = false;
  if (type < 0 || type >= elsfk::kPieceTypes || !parent || cellSize <= 0) {
    eng::log("elsfk piece: cannot make a piece of type %d (cell %.1f%s)", type, cellSize,
             parent ? "" : ", no parent");
    return false;
  }
  state_ = elsfk::PieceState{type, 0, 0, elsfk::kSpawnRow};
  cellSize_ = cellSize;

  // A fixed colour leaves the queue alone. Otherwise a preview always appends a colour, and a
  // falling piece only while the queue holds fewer than five. Starting from an empty queue, a
  // falling piece appends one and then shows it as entry 0.
  if (fixedColour >= 0) {
    colour_ = fixedColour;
  } else if (!falling || g_array.size() < 5) {
    colour_ = elsfkRandomColour();
    g_array.push_back(colour_);
  }

  // The falling piece shows the queue's front; a preview the queue's fourth
  // entry (the newest upcoming piece) once there is one, else its own colour.
  int shown = colour_;
  if (fixedColour < 0) {
    if (falling && !g_array.empty()) shown = g_array[0];
    if (!falling && g_array.size() >= 4) shown = g_array[3];
  }
  colour_ = clampColour(shown);
  picture_ = blockPictures[colour_][type];

  pieceNode_ = eng::Node::make();
  for (int i = 0; i < 4; ++i) {
    eng::Sprite* s = falling ? createBlockSpriteBig(type) : createBlockSprite(type);
    if (!s) {
      // The node has not been added to the parent yet, so dropping the reference is enough here. A
      // failed shadow further down must also take the node off the parent.
      pieceNode_ = nullptr;
      return false;
    }
    blocks_[i] = s;
    pieceNode_->add(s);
  }
  setBlockSprPos(blocks_);
  pieceNode_->setAnchor(0.5f, 0.5f);
  pieceNode_->setZ(kElsfkPieceZ);
  placePieceNode();
  parent->add(pieceNode_.get(), kElsfkPieceZ);

  if (withShadow && !createTargetBlockNode(grid, parent)) {
    pieceNode_->removeFromParent();
    pieceNode_ = nullptr;
    return false;
  }
  return true;
}

eng::Sprite* ElsfkTetromino::blockSprite(const std::string& picture) {
  const eng::Size size = eng::pictureSize(picture);
  // Checked before the scale below divides by the size. A picture 40 wide in a cell of 20 is
  // scaled by 0.5.
  if (size.width <= 0 || size.height <= 0) {
    eng::log("elsfk piece: block picture %s is missing", picture.c_str());
    return nullptr;
  }
  eng::Sprite* s = eng::Sprite::make(picture);
  s->setAnchor(1, 0);
  s->setScale(cellSize_ / size.width, cellSize_ / size.height);
  return s;
}

// The type is not used: picture_ already holds the choice, so it must be set before the piece
// sprites are made.
eng::Sprite* ElsfkTetromino::createBlockSpriteBig(int /*type*/) { return blockSprite(picture_); }
eng::Sprite* ElsfkTetromino::createBlockSprite(int /*type*/) { return blockSprite(picture_); }
eng::Sprite* ElsfkTetromino::createBlockSpriteButton(int /*type*/) { return blockSprite(kElsfkShadowPicture); }

void ElsfkTetromino::setBlockSprPos(const std::array<eng::Sprite*, 4>& sprites) {
  size_t n = 0;
  for (int i = 0; i < 4; ++i) {
    const int line = state_.line(i);
    for (int k = 0; k < 4; ++k) {
      if (!(line & (1 << k)) || n >= sprites.size()) continue;
      if (sprites[n]) sprites[n]->setPosition(-k * cellSize_, i * cellSize_);
      ++n;
    }
  }
}

elsfk::ShapeSize ElsfkTetromino::getTetrominoSize() const { return elsfk::shapeSize(state_.type, state_.rotation); }

bool ElsfkTetromino::isCollision(int colShift, int row, int rotation, const int* grid) const {
  return elsfk::isCollision(state_.type, colShift, row, rotation, grid);
}

void ElsfkTetromino::placePieceNode() {
  if (pieceNode_) pieceNode_->setPosition(-state_.col * cellSize_, state_.row * cellSize_);
}

void ElsfkTetromino::placeTargetNode() {
  if (targetNode_) targetNode_->setPosition(-state_.col * cellSize_, targetRow_ * cellSize_);
}

void ElsfkTetromino::afterMove(const int* grid) {
  placePieceNode();
  // Without a shadow the landing row is not worked out here, so targetRow_ keeps its old value.
  if (targetNode_) computeTargetNodePos(grid);
}

bool ElsfkTetromino::drop(const int* grid) {
  if (!state_.drop(grid)) return false;
  placePieceNode();  // the landing row stays where it was
  return true;
}

bool ElsfkTetromino::move(bool toLeft, const int* grid) {
  if (!state_.move(toLeft, grid)) return false;
  afterMove(grid);
  return true;
}

bool ElsfkTetromino::setCol(int col, const int* grid) {
  if (!state_.setCol(col, grid)) return false;
  afterMove(grid);
  return true;
}

bool ElsfkTetromino::setRow(int row, const int* grid) {
  if (!state_.setRow(row, grid)) return false;
  afterMove(grid);
  return true;
}

bool ElsfkTetromino::clockwiseRotate(const int* grid) {
  if (!state_.clockwiseRotate(grid)) return false;
  // The same four sprites are laid out again for the new rotation. The shadow needs this too,
  // since afterMove() moves only its node, not the sprites inside it.
  setBlockSprPos(blocks_);
  if (targetNode_) setBlockSprPos(shadowBlocks_);
  afterMove(grid);
  return true;
}

int ElsfkTetromino::gotoTargetPos(const int* grid) {
  // The landing row is worked out afresh, so this also holds for a piece without a shadow or a
  // grid changed since the last move.
  computeTargetNodePos(grid);
  state_.row = targetRow_;
  placePieceNode();
  return state_.row;
}

void ElsfkTetromino::computeTargetNodePos(const int* grid) {
  targetRow_ = state_.landingRow(grid);
  placeTargetNode();
}

// An existing shadow is removed first, so a second call replaces it. The new node is kept in a
// local and stored in targetNode_ only once its four sprites exist; after a failure the piece has
// no shadow at all.
bool ElsfkTetromino::createTargetBlockNode(const int* grid, eng::Node* parent) {
  if (targetNode_) {
    targetNode_->removeFromParent();
    targetNode_ = nullptr;
  }
  shadowBlocks_.fill(nullptr);
  if (!parent) return false;
  eng::Ref<eng::Node> node = eng::Node::make();
  parent->add(node.get());
  for (int i = 0; i < 4; ++i) {
    eng::Sprite* s = createBlockSpriteButton(state_.type);
    if (!s) {
      node->removeFromParent();
      shadowBlocks_.fill(nullptr);
      return false;
    }
    shadowBlocks_[i] = s;
    node->add(s);
  }
  targetNode_ = node;
  setBlockSprPos(shadowBlocks_);
  computeTargetNodePos(grid);
  return true;
}

// The nodes are children of the parent given at creation, not of the piece, so releasing the piece
// alone would leave them in the scene.
void ElsfkTetromino::removeNodes() {
  if (pieceNode_) pieceNode_->removeFromParent();
  if (targetNode_) targetNode_->removeFromParent();
}

void ElsfkTetromino::destory(eng::Ref<ElsfkTetromino>& piece) {
  if (!piece) return;
  // Done before the reset, which may release the last reference to the piece.
  piece->removeNodes();
  piece.reset();
}
