#pragma once
// One falling-blocks piece as drawn: four block sprites on a piece node and,
// for the falling piece, four gray shadow sprites on a target node at its
// landing row. The piece's place and its moves are the model's PieceState;
// this class keeps the nodes where the place says. Preview pieces are made
// without a grid and without a shadow.
#include <array>
#include <string>

#include "elsfk/elsfk_board_model.h"
#include "engine/node.h"
#include "engine/sprite.h"

// Block pictures by colour (0 red, 1 blue, 2 yellow, 3 green, 4 purple) and type.
constexpr int kElsfkColours = 5;
extern const char* const blockPictures[kElsfkColours][elsfk::kPieceTypes];
constexpr const char* kElsfkShadowPicture = "gray.png";
constexpr const char* kElsfkLayoutBlockPicture = "gameScene/blue.png";
constexpr const char* kElsfkSpecialBlockPicture = "gameScene/334.png";
constexpr int kElsfkSpecialTag = 2;  // node tag of a special block
constexpr int kElsfkPieceZ = 20;

class ElsfkTetromino : public eng::Node {
 public:
  // grid: the board's rows, or null for a preview. The piece node goes to
  // `parent`. Null when a sprite cannot be made (nothing is left behind).
  static ElsfkTetromino* create(int type, float cellSize, const int* grid, eng::Node* parent,
                                bool withShadow);
  // A preview piece drawn in a given colour, leaving the colour queue alone
  // (a preview rebuilt after an undo shows the queue's own colours).
  static ElsfkTetromino* createPreview(int type, int colour, float cellSize, eng::Node* parent);
  std::string className() const override { return "ElsfkTetromino"; }

  bool isCollision(int colShift, int row, int rotation, const int* grid) const;
  // One row down. The reference count's drop() stays reachable beside it for
  // eng::Ref; a piece always moves with a grid argument (null for none).
  using eng::Node::drop;
  bool drop(const int* grid);
  bool move(bool toLeft, const int* grid);
  bool clockwiseRotate(const int* grid);
  bool setCol(int col, const int* grid);
  bool setRow(int row, const int* grid);
  // Straight down to the landing row; the new row.
  int gotoTargetPos(const int* grid);

  // The shadow: its row and node.
  void computeTargetNodePos(const int* grid);
  bool createTargetBlockNode(const int* grid, eng::Node* parent);

  // Places four sprites by the current shape, bottom-right anchored.
  void setBlockSprPos(const std::array<eng::Sprite*, 4>& sprites);
  // (shape lines used, bit columns used) of the current rotation.
  elsfk::ShapeSize getTetrominoSize() const;

  eng::Sprite* createBlockSpriteBig(int type);     // falling piece: colour queue entry 0
  eng::Sprite* createBlockSprite(int type);        // preview: entry 3 once the queue holds four
  eng::Sprite* createBlockSpriteButton(int type);  // shadow: gray

  // Takes the piece and shadow nodes off their parents.
  void removeNodes();
  // Removes the nodes, releases the piece and sets the reference to none.
  static void destory(eng::Ref<ElsfkTetromino>& piece);

  const elsfk::PieceState& state() const { return state_; }
  int type() const { return state_.type; }
  // The colour the piece's blocks show.
  int colour() const { return colour_; }
  int col() const { return state_.col; }
  int row() const { return state_.row; }
  int rotation() const { return state_.rotation; }
  int targetRow() const { return targetRow_; }
  float cellSize() const { return cellSize_; }
  eng::Node* pieceNode() const { return pieceNode_.get(); }
  eng::Node* targetNode() const { return targetNode_.get(); }
  const std::array<eng::Sprite*, 4>& blocks() const { return blocks_; }
  // The picture the piece's blocks show.
  const std::string& picture() const { return picture_; }

 private:
  bool init(int type, float cellSize, const int* grid, eng::Node* parent, bool withShadow,
            int fixedColour);
  eng::Sprite* blockSprite(const std::string& picture);
  void placePieceNode();
  void placeTargetNode();
  void afterMove(const int* grid);

  elsfk::PieceState state_;
  int colour_ = 0;
  int targetRow_ = elsfk::kSpawnRow;
  float cellSize_ = 20;
  std::string picture_;
  eng::Ref<eng::Node> pieceNode_;
  eng::Ref<eng::Node> targetNode_;
  std::array<eng::Sprite*, 4> blocks_{};
  std::array<eng::Sprite*, 4> shadowBlocks_{};
};
