#!/usr/bin/env python3
"""Writes the story's settings (chapters, levels, handbook table) and its English and Chinese terms.

    python3 tools/story/story_texts.py      # from the repository root
"""
import json
import os

CHAPTERS = [
    ("The Workshop", "小小工坊"),
    ("The Desert Market", "沙漠集市"),
    ("The Snowy Hills", "雪山丘陵"),
    ("The Signal Valley", "信号山谷"),
    ("The Grand Fair", "盛大集会"),
]

CHAPTER_STORY = [
    [("Mira inherits her grandfather's toy workshop and a box of wooden rails. \"Every toy begins with a track,\" says his note.",
      "米拉继承了爷爷的玩具工坊和一箱木头铁轨。爷爷的字条上写着：“每个玩具都从一条铁轨开始。”"),
     ("The village children wait for toys. Mira lays the first rails and sets the little train running.",
      "村里的孩子们在等着新玩具。米拉铺下第一段铁轨，让小火车跑了起来。")],
    [("A letter arrives from the desert market: the traders want toys of every shape.",
      "沙漠集市来信了：商人们想要各种形状的玩具。"),
     ("Mira packs her rails and heads for the dunes, where the shops can squash, pull, polish and paint.",
      "米拉带上铁轨前往沙丘，那里的工坊能压扁、拉长、抛光和上色。")],
    [("Snow falls on the hills. The toy makers there build taller toys, three blocks high.",
      "山上下起了雪。那里的玩具匠人能做三块积木高的玩具。"),
     ("But the workshops stand on hilltops, and the rails must learn to climb.",
      "可是工坊都建在山顶上，铁轨也得学会爬坡。")],
    [("In the valley, many trains share the rails. Gates, clocks and portals keep them in order.",
      "山谷里，许多火车共用铁轨。闸门、钟楼和传送门让它们井然有序。"),
     ("Mira learns the signals of the valley: wait, go, and turn.",
      "米拉学会了山谷的信号：等待、前进和转向。")],
    [("The grand fair is coming. Every trick Mira has learned will be needed at once.",
      "盛大的集会就要开始了。米拉学会的所有本领都要一起用上。"),
     ("The whole village travels to the fair to see her finest toys.",
      "全村人都赶来集会，想看看她最好的玩具。")],
]

# (title, task, narrative) in English and Chinese, per level of each chapter.
LEVELS = [
    [("First Rails", "Lay the three missing rails so the train can bring its pyramid round to the toy shop.",
      "The train rolls all the way round. The first toy is finished!",
      "第一段铁轨", "铺上缺少的三段铁轨，让火车把金字塔积木运到玩具店。", "火车绕了一整圈。第一个玩具完成了！"),
     ("A Producer", "The ring is whole but nothing is made. Build a pyramid producer on the line.",
      "Every pass brings a new pyramid. The children clap.",
      "生产站", "铁轨已经连通，可是没有东西被生产出来。在铁轨上建一座金字塔生产站。", "每跑一圈就有一个新金字塔。孩子们拍手叫好。"),
     ("Two Blocks High", "Make a toy of a prism under a pyramid. Build the prism producer and close the ring.",
      "A prism below, a pyramid on top: a proper toy at last.",
      "两块积木高", "做一个下面是棱柱、上面是金字塔的玩具。建造棱柱生产站并接通铁轨。", "下面是棱柱，上面是金字塔：终于是个像样的玩具了。"),
     ("The Cutting Shop", "Cut the prism in half before the pyramid is loaded.",
      "Half a prism makes a neat little base.",
      "切割工坊", "在装上金字塔之前，把棱柱切成一半。", "半块棱柱正好做一个小巧的底座。"),
     ("Bigger and Better", "The scale shop enlarges every block it meets. Place it where only the prism passes, and mend the ring.",
      "Grandfather's note ends here: \"Now go and see the world.\"",
      "更大更好", "放大工坊会放大经过的每一块积木。把它放在只有棱柱经过的地方，并修好铁轨。", "爷爷的字条写到这里结束：“现在去看看外面的世界吧。”")],
    [("Flat as Sand", "Squash the prism before the pyramid is loaded.",
      "The traders like toys that sit flat on their carpets.",
      "扁如沙地", "在装上金字塔之前把棱柱压扁。", "商人们喜欢能平放在地毯上的玩具。"),
     ("Tall as a Palm", "Pull the prism tall before the pyramid is loaded.",
      "A tall toy for a tall trader.",
      "高如棕榈", "在装上金字塔之前把棱柱拉高。", "高个子商人要一个高高的玩具。"),
     ("Shine", "Polish the prism until it shines.",
      "The polished toy sparkles in the desert sun.",
      "闪闪发亮", "把棱柱抛光，让它闪闪发亮。", "抛光的玩具在沙漠的阳光下闪闪发光。"),
     ("A Splash of Colour", "Paint the prism. The paint shop is armed when the train's head passes it.",
      "Colour sells: the stall is empty by noon.",
      "一抹色彩", "给棱柱上色。火车头经过时，上色工坊就准备好了。", "彩色的玩具卖得很好：中午摊位就卖空了。"),
     ("A Hole Through", "The upper train's prism cuts a hole into the lower train's prism as they pass the subtract shop together.",
      "Two trains working as one. The market is ready for the hills.",
      "打个洞", "两列火车一起经过减法工坊时，上面火车的棱柱会在下面火车的棱柱上打个洞。", "两列火车配合得像一列一样。集市之后就是雪山了。")],
    [("Three High", "Make a three-block toy. One producer fills one cabin per pass.",
      "The first tall toy of the hills.",
      "三层高", "做一个三块积木的玩具。每个生产站每次只能装满一节车厢。", "雪山上的第一个高玩具。"),
     ("Up the Hill", "The shops stand on a hill. Lay the two slopes that climb it.",
      "The little train puffs up the hill and down again.",
      "上山", "工坊都在山上。铺上两段上坡的铁轨。", "小火车呼哧呼哧地爬上山，又跑了下来。"),
     ("Turning Climb", "The top row is raised. Its corners climb while they turn.",
      "Even corners can climb.",
      "转弯爬坡", "最上面一排被抬高了。拐角处要一边转弯一边爬坡。", "连拐角也能爬坡。"),
     ("Two Trains, Two Toys", "Each line makes one of the two toys. Give the lower line a cut shop and an assembly shop.",
      "Two toys, one each for the twins of the hill farm.",
      "两列火车两个玩具", "每条铁轨做一种玩具。给下面的铁轨建一座切割工坊和一座组装工坊。", "两个玩具，山上农场的双胞胎一人一个。"),
     ("Over the Top", "Climb two levels and come down again, with a polished three-block toy at the top.",
      "From the top of the hill Mira sees a valley full of trains.",
      "翻过山顶", "爬上两层再下来，在山顶做一个抛光的三块积木玩具。", "米拉在山顶上看到了一个满是火车的山谷。")],
    [("The Warehouse", "Two prism producers fill both cabins, so the pyramid finds no room. Let a warehouse take one prism off.",
      "The warehouse keeps what the train cannot carry.",
      "仓库", "两座棱柱生产站装满了两节车厢，金字塔没地方放了。让仓库卸下一块棱柱。", "仓库替火车保管放不下的东西。"),
     ("Gates in Pairs", "Gates of one colour open only when trains wait at two of them. Give the ring's train a gate of the same colour.",
      "Both gates swing open together.",
      "成对的闸门", "同一颜色的闸门只有两边都有火车在等时才会打开。给环线上的火车建一座同色的闸门。", "两座闸门一起打开了。"),
     ("The Clock Tower", "The lower train runs ahead and misses the cut. Hold it back with a clock tower that opens in time.",
      "Tick, tock, and the trains meet at the shop.",
      "钟楼", "下面的火车跑得太快，错过了打孔。用一座按时打开的钟楼拦住它。", "滴答滴答，两列火车在工坊前相遇了。"),
     ("Portals", "The line ends at a portal. Build its twin of the same colour where the shops are.",
      "In one portal, out of the other.",
      "传送门", "铁轨的尽头是一座传送门。在工坊那边建一座同色的传送门。", "从一个门进去，从另一个门出来。"),
     ("Turn Blocks", "A turn block stands across the line. Put a trigger before it to turn it into place.",
      "The valley's signals hold no more secrets.",
      "旋转方块", "一块旋转方块挡住了铁轨。在它前面放一个触发器，让它转到正确的位置。", "山谷里的信号再也没有秘密了。")],
    [("Gate and Portal", "A gate that needs a partner, and a line that ends at a portal.",
      "The fair's gates open for Mira's train.",
      "闸门与传送门", "一座需要伙伴的闸门，和一条通向传送门的铁轨。", "集会的大门为米拉的火车打开了。"),
     ("Hill and Turn", "Over the hill, then swing the turn block into place with a trigger.",
      "The crowd follows the train over the hill.",
      "山丘与转向", "翻过山丘，再用触发器把旋转方块转到正确位置。", "人群跟着火车翻过了山丘。"),
     ("Keep and Colour", "Two prism producers fill the train; take one prism off and paint what remains.",
      "Bright toys for every stall.",
      "保管与上色", "两座棱柱生产站装满了火车；卸下一块棱柱，再给剩下的上色。", "每个摊位都有了鲜艳的玩具。"),
     ("A Polished Hole", "A hole cut by a polished prism. Polish the cutter on the upper line first.",
      "Even the judges want one.",
      "抛光的洞", "用抛光过的棱柱打孔。先在上面的铁轨上把打孔用的棱柱抛光。", "连评委都想要一个。"),
     ("The Grand Toy", "Up the hill, through the portal: three blocks cut, scaled and painted.",
      "The grand toy wins the fair. Mira smiles: grandfather would be proud.",
      "最棒的玩具", "上山，穿过传送门：三块积木要切割、放大和上色。", "最棒的玩具赢得了集会。米拉笑了：爷爷一定会为她骄傲。")],
]

# The handbook entries each level opens, in the order they are read.
HANDBOOK = [
    [["track", "train", "goal"], ["producer"], ["assembly"], ["shop"], ["shop"]],
    [["shop"], ["shop"], ["shop"], ["story_paint"], ["story_subtract"]],
    [["assembly"], ["story_slope"], ["story_slope"], [], []],
    [["warehouse"], ["portal_gate"], ["story_clock_tower"], ["portal_gate"], ["trigger"]],
    [[], [], [], [], []],
]
STORY_ENTRIES = [
    ("story_paint", "Paint Shop", "The paint shop is armed when a train's head passes it, then paints every block of that train's cabins that stand on it.",
     "上色工坊", "火车头经过时上色工坊准备就绪，然后给这列火车停在工坊上的车厢里的每块积木上色。"),
    ("story_subtract", "Subtract Shop", "A prism on the shop cuts a hole into a prism of another train two blocks away, in the direction the shop faces.",
     "减法工坊", "工坊上的棱柱会在另一列火车的棱柱上打一个洞，那列火车在工坊朝向的方向、两格之外。"),
    ("story_slope", "Slopes", "Track climbs one level per block. A slope lies on the lower block, its raised end towards the higher one.",
     "坡道", "铁轨每格只能爬升一层。坡道铺在较低的方块上，抬高的一端朝向较高的方块。"),
    ("story_clock_tower", "Clock Tower", "A clock tower opens and closes on its own rhythm. A train waits while it is shut; never let it shut on a car.",
     "钟楼", "钟楼按自己的节奏开关。关闭时火车会等待；别让它在车厢上方关闭。"),
]
CREDITS = [
    ("Thank you for playing!", "感谢游玩！"),
    ("Levels, story and pictures: the game's own team.", "关卡、故事和图画：本游戏团队。"),
    ("Mira's workshop is always open. Build your own maps in the editor.", "米拉的工坊永远开放。去编辑器里搭建你自己的地图吧。"),
]
UI = {
    "Book/chapters": ("Chapters", "章节"),
    "Book/locked": ("Locked", "未解锁"),
    "Book/read_narrative": ("Story", "故事"),
    "Book/back_to_chapters": ("Chapters", "返回章节"),
    "Book/chapter_story": ("Chapter story", "章节故事"),
    "Book/passed": ("Passed", "已通过"),
    "Book/play": ("Play", "开始"),
    "Book/close": ("Close", "关闭"),
    "Book/prev": ("Back", "上一页"),
    "Book/next": ("Next", "下一页"),
    "Book/needs_coins": ("More coins", "需要更多金币"),
    "Book/chapter_unlocked": ("New chapter!", "新章节解锁！"),
    "Game/story_resume": ("Resume", "继续"),
    "Game/story_settings": ("Settings", "设置"),
    "Game/story_quit": ("Quit", "退出"),
    "Game/finish_modify": ("Modify", "修改"),
    "Game/finish_next": ("Next", "继续"),
}


def main():
    en, zh = {}, {}
    chapters = []
    level_table = []
    for c, (title_en, title_zh) in enumerate(CHAPTERS):
        en[f"Chapter/{c}.title"] = title_en
        zh[f"Chapter/{c}.title"] = title_zh
        for k, (p_en, p_zh) in enumerate(CHAPTER_STORY[c]):
            en[f"Story/chapter{c}.page{k}"] = p_en
            zh[f"Story/chapter{c}.page{k}"] = p_zh
        levels = []
        for k, (t_en, i_en, n_en, t_zh, i_zh, n_zh) in enumerate(LEVELS[c]):
            name = f"d0/c{c}_{k + 1:02d}"
            for key, e, z in ((".title", t_en, t_zh), (".info", i_en, i_zh), (".story0", n_en, n_zh)):
                en[f"Level/{name}{key}"] = e
                zh[f"Level/{name}{key}"] = z
            levels.append({"mapName": name, "mapTitle": "", "taskInfo": "", "achievements": [], "image": f"textures/story/{name}.png",
                           "narrativePages": 1, "narrativeCoinNeeded": k + 1})
            if HANDBOOK[c][k]:
                level_table.append({"levelName": name, "data": {"pageNames": HANDBOOK[c][k]}})
        chapters.append({"levels": levels, "finishCoinNumber": len(levels), "maxCoinNumber": len(levels),
                         "mapNameOfFinishingChapter": levels[-1]["mapName"]})
    for k, (e, z) in enumerate(CREDITS):
        en[f"Credits/page{k}"] = e
        zh[f"Credits/page{k}"] = z
    for key, (e, z) in UI.items():
        en[key] = e
        zh[key] = z
    entries = []
    for key, t_en, x_en, t_zh, x_zh in STORY_ENTRIES:
        en[f"Handbook/{key}_title"], zh[f"Handbook/{key}_title"] = t_en, t_zh
        en[f"Handbook/{key}_text"], zh[f"Handbook/{key}_text"] = x_en, x_zh
        entries.append({"key": key, "title": f"Handbook/{key}_title", "text": f"Handbook/{key}_text",
                        "editorOnly": False})

    story = {"chapters": chapters,
             "chapterLevelLeftPageTexture": [f"book/level_left_{c}" for c in range(len(CHAPTERS))],
             "chapterLevelRightPageTexture": [f"book/level_right_{c}" for c in range(len(CHAPTERS))],
             "chapterStoryPages": [len(p) for p in CHAPTER_STORY],
             "creditPages": len(CREDITS)}

    def write(path, value):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            json.dump(value, f, ensure_ascii=False, indent=2)
            f.write("\n")

    write("assets/settings/StoryData.json", story)
    write("assets/settings/LevelHandBookInfo.json", {"levels": level_table})
    write("assets/handbook/story.json", {"left": [], "right": entries, "editorIndexes": []})
    write("assets/i18n/en/story.json", en)
    write("assets/i18n/zh/story.json", zh)


if __name__ == "__main__":
    main()
