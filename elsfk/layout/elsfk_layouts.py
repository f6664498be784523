#!/usr/bin/python3
"""Writes the falling-blocks game's thirteen layouts under assets/.

  elsfk_layouts.py            write the layouts
  elsfk_layouts.py --check    exit 1 when a file in assets/ differs from what this makes

Two spaces are used, as the screens load them:
- the game screens of the classic and level modes, their pause popup, the result screens and
  the task popup are added unscaled, so they are drawn in the 540 x 960 design space;
- the hall, the endgame/challenge screen and the small popups ("newPopup/", "elsPopup/") are
  loaded at scale 0.75, so they are drawn in the 720 x 1280 layout space.
The playfield and its right-hand column are the same in every game screen: the endgame and
challenge screen holds them in a node scaled 4/3, so their coordinates are the design space's.
Popups start with a full-screen panel that dims the game and takes every touch on it.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "layouts"))
import csb  # noqa: E402
from csb import node, sprite  # noqa: E402


DW, DH = 540, 960      # design space
LW, LH = 720, 1280     # layout space
INK = [11, 37, 48]
WHITE = [255, 255, 255]
CREAM = [255, 247, 232]
GOLD = [255, 202, 58]
DIM = [6, 24, 31, 170]

# The playfield: 418 x 839 units whose bottom-left corner is at BOARD; the column to its right.
BOARD = (4, 6)
COL_X = 478


def button(name, picture, pos, **props):
    """A button with PICTURE.png as its normal and PICTURE_down.png as its pressed picture."""
    return csb.button(name, f"{picture}.png", f"{picture}_down.png", pos, **props)


def text(name, words, pos, size, colour=INK, **props):
    return csb.text(name, words, pos, size, colour, **props)


def dimmer(name, size, children, **props):
    return node("Panel", name, (0, 0), size=list(size), fill="solid", fillColor=DIM,
                touchEnabled=True, children=children, **props)


# ---- the game screens -------------------------------------------------------------------

def playfield(next_y):
    """The board's frame and anchor node, the preview box, the undo button and the controls."""
    bx, by = BOARD
    return [
        sprite("grid", "gameScene/grid.png", (bx + 209, by + 419.5)),
        # The board's node cuts off what lies above the grid: a piece entering from rows 20
        # and up shows no slivers between the grid and the top bar.
        node("Panel", "bj1", (bx, by), size=[418, 839], clipping=True),
        text("next_title", "下一个", (COL_X, next_y + 72), 22, WHITE),
        sprite("nextBlack", "gameScene/next_box.png", (472, next_y)),
        node("Button", "back", (COL_X, 342), normal="gameScene/btn_undo.png",
             pressed="gameScene/btn_undo_down.png", disabled="gameScene/btn_undo_off.png"),
        sprite("backStep_badge", "gameScene/badge.png", (COL_X + 38, 366)),
        text("backStepNum", "0", (COL_X + 38, 366), 18, WHITE),
        button("rotate", "gameScene/btn_rotate", (COL_X, 262)),
        button("left", "gameScene/btn_left", (COL_X - 27, 170)),
        button("right", "gameScene/btn_right", (COL_X + 27, 170)),
        button("down", "gameScene/btn_down", (COL_X, 78)),
    ]


def top_bar(kids):
    """The bar over the board's top edge; drawn after the playfield, it hides a piece that
    enters above the grid."""
    return [sprite("top_bar", "gameScene/top_bar.png", (DW / 2, 903))] + kids + [
        button("stop", "gameScene/btn_stop", (500, 903))]


def caption(name, words, value, x, value_name=None, size=26):
    return [text(f"{name}_title", words, (x, 930), 19, CREAM),
            text(value_name or name, value, (x, 893), size, WHITE)]


def classic():
    kids = [node("Panel", "bg", (0, 0), size=[DW, DH], background="gameScene/bg.jpg")]
    kids += playfield(467)
    kids += top_bar(caption("gaofen", "最高分", "0", 75) + caption("NowP", "得分", "0", 210) +
                    caption("speed", "速度", "1", 330))
    kids += [text("deleteNum_title", "消除行", (COL_X, 650), 20, CREAM),
             text("deleteNum", "0", (COL_X, 618), 28, WHITE),
             sprite("speedSprite", "gameScene/speed_up.png", (40, 640), visible=False)]
    return node("Node", "gameNode", (0, 0), size=[DW, DH], children=kids)


def level_game():
    kids = [node("Panel", "bg", (0, 0), size=[DW, DH], background="gameScene/bg.jpg")]
    kids += playfield(490)
    bar_x, bar_w = 200, 300
    kids += top_bar([
        text("guangNum_title", "关卡", (36, 932), 18, CREAM),
        text("guangNum", "1", (36, 898), 26, WHITE),
        text("stepNum_title", "步数", (100, 932), 18, CREAM),
        node("TextAtlas", "stepNum", (100, 898), text="10", picture="TheGame/step_num.png",
             glyphWidth=20, glyphHeight=28, first="-"),
        text("totalNum_title", "得分", (175, 932), 18, CREAM),
        text("totalNum", "0", (175, 898), 24, WHITE),
        sprite("progress_back", "TheGame/progress_bg.png", (bar_x + 110, 870)),
        node("LoadingBar", "ProgressBar", (bar_x + 110, 870), picture="TheGame/progress.png",
             percent=0),
        sprite("xing", "TheGame/star_dim.png", (bar_x, 872)),
        sprite("xing1", "TheGame/star_dim.png", (bar_x + 100, 872)),
        sprite("xing2", "TheGame/star_dim.png", (bar_x + bar_w / 2 + 110, 872)),
        sprite("Lxing", "TheGame/star_lit.png", (bar_x, 872), visible=False),
        sprite("Lxing1", "TheGame/star_lit.png", (bar_x + 100, 872), visible=False),
        sprite("Lxing2", "TheGame/star_lit.png", (bar_x + bar_w / 2 + 110, 872), visible=False),
    ])
    kids += [
        text("renWuContent", "消除特殊块", (COL_X, 800), 18, CREAM),
        text("renWuContent1", "消除行数", (COL_X, 800), 18, CREAM, visible=False),
        sprite("huiBlock", "gameScene/334.png", (COL_X - 36, 760), scale=0.6),
        text("NowDele", "0", (COL_X - 6, 760), 26, WHITE),
        text("count_slash", "/", (COL_X + 14, 760), 22, CREAM),
        text("countDele", "0", (COL_X + 34, 760), 26, GOLD),
        sprite("bonusTime", "TheGame/bonus_time.png", (DW / 2 - 60, 520), visible=False, scale=0.3),
    ]
    return node("Node", "theGameNode", (0, 0), size=[DW, DH], children=kids)


def rules_panel(name, prefix, title, lines):
    return dimmer(name, (LW, LH), [
        sprite(f"{prefix}_box", "elsNewGame/pop/panel.png", (360, 660)),
        text(f"{prefix}_title", title, (360, 905), 42, INK),
        # Inset from the box's border by a margin like the buttons' below it.
        text(f"{prefix}_text", lines, (360, 770), 28, INK, area=[490, 240], hAlign="left"),
        text(f"{prefix}_music_title", "音乐", (250, 600), 32, INK),
        node("Button", f"{prefix}_music", (400, 600), normal="elsNewGame/pop/music_slot.png",
             pressed="elsNewGame/pop/music_slot.png"),
        button(f"{prefix}_continue", "elsNewGame/pop/continue", (360, 490)),
        button(f"{prefix}_back", "elsNewGame/pop/back", (360, 385)),
    ], visible=False)


def countdown_panel():
    """The timed challenge's curtain over the board: 30 s to study the pattern, then 3 s."""
    s = 4 / 3
    cx, cy = 209 * s, 419.5 * s  # the middle of the board, in the panel's space
    return node("Panel", "Panel_1", (BOARD[0] * s, BOARD[1] * s), size=[418 * s, 839 * s],
                fill="solid", fillColor=[6, 24, 31, 110], visible=False, children=[
                    sprite("mubu", "elsNewGame/m_1.png", (cx, cy), visible=False),
                    sprite("xian", "elsNewGame/xian.png", (cx, 300), visible=False),
                    node("Node", "daojishi", (0, 0), visible=False, children=[
                        sprite("daojishi_bg", "elsNewGame/countdown.png", (cx, 820)),
                        text("daojishi_title", "记住图案", (cx, 900), 34, WHITE),
                        text("count_num", "30", (cx, 800), 72, WHITE),
                    ]),
                    node("Node", "kaishi", (0, 0), visible=False, children=[
                        sprite("kaishi_bg", "elsNewGame/kaishi.png", (cx, 560)),
                        text("count_num_1", "3", (cx, 540), 80, WHITE),
                    ]),
                ])


def endgame():
    s = 4 / 3
    kids = [node("Panel", "bg", (0, 0), size=[LW, LH], background="elsNewGame/bg.jpg")]
    play = node("Node", "play", (0, 0), scale=s, children=playfield(440))
    # The top bar comes after the playfield: it hides a piece entering above the grid.
    kids += [play, sprite("top_bar", "elsNewGame/top_bar.png", (360, 1204)),
             node("Button", "stop", (500 * s, 903 * s), scale=s, normal="gameScene/btn_stop.png",
                  pressed="gameScene/btn_stop_down.png")]
    kids += [
        node("Node", "levelSp", (80, 1204), visible=False, children=[
            sprite("levelSp_bg", "elsNewGame/level_sp.png", (0, 0)),
            text("level_num", "1", (0, -18), 36, WHITE),
        ]),
        sprite("pattern", "elsNewGame/wh_1.png", (80, 1204), visible=False),
        text("time_title", "时间", (210, 1240), 24, CREAM),
        text("time", "120", (210, 1192), 36, WHITE),
        text("aim_title", "目标", (330, 1240), 24, CREAM),
        text("aim", "0", (330, 1192), 36, GOLD),
        sprite("com_aim", "elsNewGame/com_aim.png", (385, 1225), visible=False),
        text("NowP_title", "得分", (460, 1240), 24, CREAM),
        text("NowP", "0", (460, 1192), 36, WHITE),
        node("Button", "canju_rule", (575, 1204), normal="elsNewGame/rule.png",
             pressed="elsNewGame/rule_down.png", visible=False),
        node("Button", "manda_rule", (575, 1204), normal="elsNewGame/rule.png",
             pressed="elsNewGame/rule_down.png", visible=False),
        sprite("com_aim1", "elsNewGame/com_aim.png", (290, 700), visible=False),
        node("Node", "extra", (290, 640), visible=False, children=[
            sprite("extra_bg", "elsNewGame/extra.png", (0, 0)),
            text("extra_num", "0", (0, -90), 56, GOLD),
        ]),
        countdown_panel(),
        rules_panel("Panel_2", "canju", "残局模式",
                    "· 每关 120 秒，按时达到目标分\n· 时间到时，方块堆得越低，奖励越多\n"
                    "· 过关后分数累计，向下一关进发"),
        rules_panel("Panel_3", "manda", "限时挑战",
                    "· 开始前有 30 秒记住图案\n· 5 分钟内达到目标分即挑战成功\n"
                    "· 方块堆到顶部，挑战失败"),
    ]
    return node("Node", "canjuNode", (0, 0), size=[LW, LH], children=kids)


# ---- popups of the game screen ---------------------------------------------------------

def pause_popup():
    return dimmer("isContinue", (DW, DH), [
        sprite("pause_box", "Elsfk_isContinue/box.png", (270, 488)),
        text("pause_title", "暂停", (270, 655), 34, INK),
        button("no", "Elsfk_isContinue/no", (270, 505)),
        button("rect", "Elsfk_isContinue/rect", (270, 425)),
        button("back", "Elsfk_isContinue/back", (270, 345)),
    ])


def small_popup(root, words, buttons):
    """A box in the 720 x 1280 space with a line of text and its buttons under "Panel_1"."""
    return node("Node", root, (0, 0), size=[LW, LH], children=[
        dimmer("Panel_1", (LW, LH), [
            sprite("box", "newPopup/box.png", (360, 660)),
            text("tip", words, (360, 730), 34, INK, area=[440, 160]),
        ] + buttons)])


def back_popup():
    return small_popup("backNode", "撤销道具用完了\n免费领取一次撤销吧", [
        button("lingqu", "newPopup/lingqu", (360, 560)),
        button("close", "newPopup/close", (560, 820)),
    ])


def continue_popup():
    # Shared by the free undo and the revive: the words fit both.
    return small_popup("continueNode", "免费机会\n点击继续使用", [
        button("continue", "newPopup/continue", (360, 560)),
    ])


def step_popup():
    return small_popup("stepNode", "步数用完了\n领取 8 步继续挑战？", [
        button("lingqu", "newPopup/lingqu", (360, 560)),
        button("close", "newPopup/close", (560, 820)),
    ])


def over_popup():
    def layer(name, title, rows, buttons):
        kids = [sprite(f"{name}_box", "elsPopup/box.png", (360, 620)),
                text(f"{name}_title", title, (360, 890), 48, INK)]
        for i, (label, value_name) in enumerate(rows):
            y = 760 - 90 * i
            kids += [text(f"{value_name}_title", label, (250, y), 34, INK),
                     text(value_name, "0", (450, y), 40, [214, 90, 20])]
        return dimmer(name, (LW, LH), kids + buttons, visible=False)

    return node("Node", "overNode", (0, 0), size=[LW, LH], children=[
        layer("reviveLayer", "时间到！", [], [
            text("revive_tip", "再来 30 秒继续？", (360, 740), 36, INK),
            button("revive", "elsPopup/revive", (360, 560)),
            button("revive_back", "elsPopup/giveup", (360, 440)),
        ]),
        layer("winLayer", "过关！", [("目标", "win_aim"), ("得分", "win_score")], [
            button("win_next", "elsPopup/next", (360, 500)),
            button("win_back", "elsPopup/home", (360, 390)),
        ]),
        layer("overLayer", "挑战失败", [("目标", "over_aim"), ("得分", "over_score")], [
            button("over_again", "elsPopup/again", (360, 500)),
            button("over__back", "elsPopup/home", (360, 390)),
        ]),
        layer("challeng", "挑战成功！", [("目标", "challeng_aim"), ("得分", "challeng_score")], [
            button("challeng_next", "elsPopup/again", (360, 500)),
            button("challeng_back", "elsPopup/home", (360, 390)),
        ]),
        layer("challengLose", "挑战失败", [("目标", "lose_aim"), ("得分", "lose_score")], [
            button("lose_again", "elsPopup/again", (360, 500)),
            button("lose_back", "elsPopup/home", (360, 390)),
        ]),
    ])


# ---- result screens and the task popup (design space) ---------------------------------

def result_box(root, title, kids):
    return node("Node", root, (0, 0), size=[DW, DH], children=[dimmer("result", (DW, DH), [
        sprite("result_box", "gameOver/box.png", (270, 470)),
        text("result_title", title, (270, 690), 38, INK),
    ] + kids)])


def level_won():
    kids = [text("levels_title", "关卡", (230, 630), 28, INK), text("levels", "1", (300, 630), 32, INK)]
    for i, x in enumerate((180, 270, 360), 1):
        y = 540 if i == 2 else 525
        kids += [sprite(f"star_slot{i}", "gameOver/star_slot.png", (x, y)),
                 sprite(f"start{i}", "gameOver/star.png", (x, y), visible=False)]
    kids += [button("next", "gameOver/next", (270, 420)),
             button("rect", "gameOver/rect", (180, 330)),
             button("backHall", "gameOver/back", (360, 330))]
    return result_box("gameOverSuccJ", "过关成功", kids)


def level_lost():
    return result_box("gameScene_2", "挑战失败", [
        text("levels_title", "关卡", (230, 620), 28, INK), text("levels", "1", (300, 620), 32, INK),
        sprite("fail_face", "gameOver/fail.png", (270, 530)),
        text("stepNum_title", "剩余步数", (240, 450), 26, INK),
        text("stepNum", "0", (320, 450), 28, INK),
        button("rect", "gameOver/rect", (180, 340)),
        button("backHall", "gameOver/back", (360, 340)),
    ])


def classic_over():
    return result_box("gameOverSucc", "游戏结束", [
        text("now_title", "本局得分", (270, 635), 26, INK),
        text("now_pint", "0", (270, 590), 44, [214, 90, 20]),
        text("history_title", "最高分", (230, 520), 24, INK),
        text("history_pint", "0", (310, 520), 26, INK),
        sprite("new", "gameOver/new_best.png", (420, 610), visible=False),
        sprite("noNew", "gameOver/keep_going.png", (270, 462), visible=False),
        button("next", "gameOver/new_game", (270, 400)),
        button("rect", "gameOver/rect", (180, 320)),
        button("back", "gameOver/back", (360, 320)),
    ])


def task():
    return node("Node", "task", (0, 0), size=[DW, DH], children=[dimmer("task_panel", (DW, DH), [
        sprite("task_box", "task/box.png", (270, 500)),
        text("levels_title", "关卡", (240, 615), 32, INK),
        text("levels", "1", (310, 615), 36, INK),
        text("task_goal", "目标", (270, 565), 26, INK),
        node("Node", "hang", (0, 0), children=[
            sprite("hang_icon", "task/rows.png", (200, 505)),
            text("hang_text", "消除行数", (300, 505), 26, INK)]),
        sprite("block", "task/block.png", (200, 505), visible=False),
        text("specicalBlock", "消除特殊块", (300, 505), 26, INK, visible=False),
        text("countDele", "0", (410, 505), 34, [214, 90, 20]),
        button("startGame", "task/start", (270, 390)),
        button("back", "task/close", (440, 690)),
    ])])


# ---- the hall (layout space) ---------------------------------------------------------

def hall():
    modes = [("jingdian", 860), ("level", 720), ("canju", 580), ("manda", 440)]
    kids = [node("Panel", "bg", (0, 0), size=[LW, LH], background="elsHallScene/bg.jpg"),
            sprite("logo", "elsHallScene/logo.png", (360, 1100))]
    kids += [button(name, f"elsHallScene/{name}", (360, y)) for name, y in modes]
    kids += [sprite("cundan", "elsHallScene/cundan.png", (560, 610), visible=False)]
    kids += [button(name, f"elsHallScene/{name}", (150 + 140 * i, 250))
             for i, name in enumerate(["star", "lianxian", "jfcz", "shudu"])]
    kids += [sprite("music", "elsElsfkHallScene/hall_18.png", (640, 1210))]
    # The way back to the hub, where the other games' halls keep theirs (under the popups).
    kids += [button("hall_back", "elsHallScene/back", (60, 1220))]
    kids.append(dimmer("Panel_2", (LW, LH), [
        sprite("canju_box", "elsHallScene/panel.png", (360, 660)),
        text("canju_title", "残局模式", (360, 880), 44, INK),
        button("new_start", "elsHallScene/new_start", (360, 700)),
        button("continue", "elsHallScene/continue", (360, 570), disabled="elsHallScene/continue_off.png"),
        button("canju_back", "elsHallScene/close", (590, 930)),
    ], visible=False))
    challenge = [sprite("manda_box", "elsHallScene/panel.png", (360, 660)),
                 text("manda_title", "限时挑战", (360, 880), 44, INK),
                 button("manda_back", "elsHallScene/close", (590, 930))]
    for i in range(5):
        challenge.append(button(f"but_{i + 1}", f"elsHallScene/but_{i + 1}",
                                (250 + 220 * (i % 2) if i < 4 else 360, 770 - 115 * (i // 2))))
    kids.append(dimmer("Panel_3", (LW, LH), challenge, visible=False))
    return node("Node", "elsHallNode", (0, 0), size=[LW, LH], children=kids)


LAYOUTS = {
    "game/game.ExportJson": classic,
    "TheGame/TheGame.ExportJson": level_game,
    "elsNewGame/canjuNode.csb": endgame,
    "Elsfk_isContinue/isContinue.ExportJson": pause_popup,
    "newPopup/backNode.csb": back_popup,
    "newPopup/continueNode.csb": continue_popup,
    "newPopup/stepNode.csb": step_popup,
    "elsHallScene/elsHallNode.csb": hall,
    "gameOverSuccJ/gameOverSuccJ.ExportJson": level_won,
    "gameOver/gameScene_2.ExportJson": level_lost,
    "gameOverSucc/gameOverSucc.ExportJson": classic_over,
    "elsPopup/overNode.csb": over_popup,
    "task/task.ExportJson": task,
}


if __name__ == "__main__":
    sys.exit(csb.main_many(LAYOUTS, __file__, sys.argv[1:]))
