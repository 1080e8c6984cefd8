"""Every screen and state of the game, and the way to it.

A script is steps between semicolons or on lines of their own. A step is a method of game.Game and its arguments.
"""

import re
from typing import NamedTuple

ANDROID = "--platform android"
IOS = "--platform ios"
# {server} is a local server that knows of a newer version, has nothing under /gone/ and never answers under /silent/.
UPDATING = ANDROID + " --set NEED_UPDATE=true --set CONFIG_VERSION_URL={server}"


class Scene(NamedTuple):
    name: str
    options: str
    script: str

    def steps(self):
        return [step.split() for step in re.split(r"[;\n]", self.script) if step.strip()]


# A level of three, five and eight letters on each landscape.
LANDSCAPES = {"meadow": (4, 53, 630), "coast": (7, 68, 655), "forest": (16, 83, 680),
              "dunes": (22, 25, 705), "snow": (31, 34, 730), "dusk": (41, 44, 605)}


def landscape_scenes():
    for name, (short, middle, long) in LANDSCAPES.items():
        yield Scene(f"{name}-3", "", f"player {short}; enter; shot empty")
        yield Scene(f"{name}-5", "", f"player {middle}; enter; miss 3; begin 2; wait 0.5; shot playing")
        yield Scene(f"{name}-8", ANDROID, f"player {long}; enter; miss 4; press Button_Brush; begin 2; wait 0.5; shot banner")


SCENES = [
    Scene("start", "", "start; wait 0.1; shot loading; wait 0.9; shot arriving; wait 3; shot hand"),
    Scene("lobby-early", "", "player 6; boot; shot one-button"),
    Scene("lobby", "", "player 120; boot; shot two-buttons; back; shot quit"),
    Scene("lobby-done", "", "player 1001 1234567; boot; shot solved; press Button_Level; shot all-complete"),
    Scene("tutorial", "", """
        enter; shot welcome; press Button_Continue; shot first-word; guess CAT; shot colours
        press Button_Continue; shot answer; solve; wait 4; shot won; touch; wait 1.5; shot second
        guess DUO; wait 0.5; shot orange; press Button_Continue; press Button_Skip; wait 2; shot skipped"""),
    Scene("lesson-hint", "", "player 3; set tutorial_item_30201 false; enter; shot tip; tap ItemTutorial/Button_Hint; wait 0.3; shot flight"),
    Scene("lesson-brush", ANDROID, "player 11; set tutorial_item_30401 false; enter; shot tip; tap ItemTutorial/Button_Brush; wait 0.3; shot stroke"),
    Scene("lesson-fill", "", "player 21; set tutorial_item_30301 false; enter; shot tip; press ItemTutorial/Button_Fill; shot hand"),
    *landscape_scenes(),
    Scene("board", "", """
        player 53; enter; babble; wait 0.8; shot not-a-word; wait 3; press Button_Fill; shot fill; touch 300 1200
        miss 5; touch 300 900; wait 0.4; shot tip; wait 3; press Button_Hint; press Button_Hint; wait 1; shot glow"""),
    Scene("defeat", ANDROID, """
        player 44; enter; set game_guess 1; press Button_Pause; shot paused; press HowToPlay_Btn; wait 1; press Button_Level
        miss 1; wait 2; shot revive; press GameReviveWnd/Button_Close; shot video-offer
        press InspiringADBonusWnd/Button_close; shot failed"""),
    Scene("win", "", "player 53; enter; miss 2; solve; wait 1.25; shot opening; wait 0.4; shot bursting; wait 2; shot plain"),
    Scene("win-reward", ANDROID, 'player 55; phone video "none"; enter; solve; wait 3.5; shot panel; touch; wait 0.6; shot coins'),
    Scene("win-chapter", "", "player 1000; enter; solve; wait 3.5; shot panel; tap Panel_click; wait 4; shot all-complete"),
    Scene("win-video", ANDROID, "player 35; enter; solve; wait 3.5; shot offer"),
    Scene("level-video", ANDROID, "player 35; enter; tap Button_Ad; until PrizeWnd; wait 1.3; shot prize"),
    Scene("hint-video", ANDROID, "player 35 10; enter" + "; babble; wait 1.5" * 5 + "; wait 1; shot offer"),
    Scene("unlock", "", "player 15; enter; open GameChallengeUnlockWnd; shot window"),
    Scene("challenge-first", ANDROID, """
        player 40; set tutorial_challenge false; boot; press Button_Challenge; shot overlay; touch; wait 1; shot stage-1
        press Button_Record; shot no-record; press Button_Close; press Button_Pause; shot paused"""),
    Scene("challenge", "", """
        player 40; boot; stage 5 FOXJUMPBRICKWEALTHDYNSG FOX JUMP BRICK WEALTH DYNASTY; press Button_Challenge
        guess OAK BOX FOX PLUM JUMP CRANE; shot stage-5; press Button_Record; shot record; press Button_Close
        guess BRICK WEALTH DYNASTY; wait 2; shot won; touch; wait 1.4; shot prize; wait 3; shot all-done"""),
    Scene("challenge-defeat", "", """
        player 22; boot; stage 3 JUMPBRICKWEALT JUMP BRICK WALLET; set challenge_guess 1; press Button_Challenge
        guess PLUM; wait 1; press GameReviveWnd/Button_Close; shot failed"""),
    *(Scene(f"wheel-{day}", "", f"player 120; set WheelCollectRewardStatus true; set WheelCollectDayNum {day}; boot; shot waiting")
      for day in (1, 2)),
    Scene("wheel-7", "", """
        player 120; set WheelCollectRewardStatus true; set WheelCollectDayNum 7; boot; shot waiting
        tap spin_btn; wait 2; shot spinning; until PrizeWnd; wait 1.3; shot prize; wait 5; press Button_Daily; shot done"""),
    Scene("settings", "", "player 30; boot; press Button_Setting; shot desktop"),
    Scene("settings-android", ANDROID, """
        player 30; set Music_ON_OFF false; boot; press Button_Setting; shot lobby; tap FbConnect_Btn; until PrizeWnd; wait 1.3; shot prize"""),
    Scene("settings-ios", IOS, "player 30; set FB_Connect 1; boot; press Button_Setting; shot lobby"),
    Scene("how-to", "", "player 30; boot; open HowToPlayWnd; shot 1" + "".join(f"; press Button_Right; shot {page}" for page in range(2, 6))),
    Scene("side", IOS, "player 30; enter; open FateWnd; shot rate; press Button_Later; open CommonDialogWnd; shot notice"),
    Scene("help", ANDROID, "player 30; boot; open FaqWnd; shot index" + "".join(
        f"; press FaqWnd/{page}.html; shot {page}; press Button_Back" for page in ("playing", "items", "challenge", "wheel", "coins", "settings"))),
    Scene("shop", ANDROID, """
        player 35 10; enter; press GameWnd/Button_Coin; shot packs; phone store "fails"; press ShopWnd/Item_3/Button_buy; shot toast
        wait 3; press ShopWnd/Button_close; wait 1; shot video-offer"""),
    Scene("sale", IOS, "player 44; enter; open SuperSaleWnd; shot window"),
    Scene("worm", "", """
        player 20; set tutorial_snake false; set challenge_snake_day 1; boot; open ChallengeStartWnd; shot chooser
        press Button_Game2; wait 1; shot lesson; touch; steer 4; shot running; press ChallengeWormWnd/Button_Pause; shot paused
        tap ChallengeWormWnd/Button_Continue; steer 60; shot result; tap ChallengeWormWnd/Button_Collect; wait 1.3; shot prize"""),
    Scene("worm-lost", ANDROID, """
        player 5; boot; open ChallengeStartWnd; shot locked; back; open ChallengeWormWnd; touch; wait 40; shot result"""),
    Scene("developer", "--set Global.LEVEL_DEBUG=true", "player 53; enter; tap DebugWnd/Button_Options; tap DebugWnd/Button_Info; shot panel"),
    Scene("bonus", "", """
        player 120; set LastCollectTime 5; set CollectDayNum 7; boot; open DailyBonusWnd; shot day-7; tap Collect_Btn; wait 1.3; shot prize"""),
    Scene("older", "", "player 60; boot; exhibit OlderMainWnd; back; shot lobby; exhibit ThemeWnd; shot themes"),
    Scene("update-new", UPDATING + "/", "start; until ChoiceDialog; wait 1; shot version"),
    Scene("update-gone", UPDATING + "/gone/", "start; until ChoiceDialog; wait 1; shot retry"),
    Scene("update-silent", UPDATING + "/silent/", "start; until Button_skip; wait 4; shot skip"),
]

# The pictures of the README, each named after its scene.
README = [
    Scene("lobby", "", "player 120; boot; shot lobby"),
    Scene("level", "", "player 53; enter; guess APPLE ALLOW; begin 2; wait 1; shot level"),
    Scene("win", ANDROID, 'player 55; phone video "none"; enter; solve; wait 3; shot win'),
    Scene("challenge", "", """
        player 44; boot; stage 4 MOSTARIVELNDPHCUG MOSS RIVER ISLAND LANTERN; press Button_Challenge
        guess MOSS RIVER SILVER; type IS; wait 0.5; shot challenge"""),
    Scene("wheel", "", "player 120; set WheelCollectRewardStatus true; set WheelCollectDayNum 7; boot; shot wheel"),
    Scene("shop", ANDROID, "player 35; boot; press Button_Shop; shot shop"),
]
