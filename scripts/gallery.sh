#!/usr/bin/env bash
# Makes the README's gallery: each screen as the game's own headless run draws it on a new game,
# written to docs/gallery/ ("Scene_A1" as its tutorial starts, the other screens with the tutorial
# switched off in the settings, as a player may). Usage: scripts/gallery.sh [path of the built game [path of gallery_save]]
# (both are built by `cmake --build build/release --target ravelwick gallery_save`).
set -euo pipefail
cd "$(dirname "$0")/.."
app=${1:-build/release/app/ravelwick}
saver=${2:-$(dirname "$app")/../tests/gallery_save}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
mkdir -p docs/gallery

house="Canvas/ScrollView/ScrollContents/House"
floor="$house/Hell/HellContent/HellFloorgrid/Floor -1"

consent="Game_UI/DataPrivacyPanel/ConfirmButton"
hire="RecruitCanvas/SafeAreaPanel/RecruitManagerPanel/HireManagerPanel/HireButton"

# shot NAME SECONDS [--tap S:PATH ...]: one run in a data folder of its own. A run that reaches the
# business first accepts the consent panel a new game shows over it, as a player does.
shot() {
    local name=$1 seconds=$2
    shift 2
    local accept=()
    [[ ${seconds%.*} -ge 2 ]] && accept=(--tap "1.5:$consent")
    "$app" --headless --seconds "$seconds" --data-dir "$data/$name" --screenshot "docs/gallery/$name.png" \
        "${accept[@]}" "$@" >"$data/$name.log" 2>&1 || { echo "gallery: $name failed"; cat "$data/$name.log"; exit 1; }
}

# tutorial_off FOLDER: a run of its own in which the player switches the main tutorial off in the
# settings, so that it does not cover the screens a shot opens.
tutorial_off() {
    "$app" --headless --seconds 5 --data-dir "$1" --tap "1.5:$consent" --tap "2:Game_UI/Settings Button" \
        --tap "3.5:SettingsCanvas/Settings/Settings_UI/Scroll View/Viewport/Content/TutorialOff" >"$1-off.log" 2>&1 ||
        { echo "gallery: the tutorial was not switched off in $1"; cat "$1-off.log"; exit 1; }
}

# played NAME SECONDS [--tap S:PATH ...]: a shot of a game whose player switched the tutorial off.
played() {
    tutorial_off "$data/$1"
    shot "$@"
}

# saved NAME CASH BOSS_MONEY SECONDS [--tap S:PATH ...]: a shot of a game whose takings pay for what a
# new game cannot afford; its save is written by the game's own save code (tests/tools/gallery_save.cpp).
saved() {
    local name=$1
    "$saver" "$data/$name" "$2" "$3" >"$data/$name-save.log" 2>&1 ||
        { echo "gallery: $name's save failed"; cat "$data/$name-save.log"; exit 1; }
    shift 3
    played "$name" "$@"
}
shop="ShopCanvas/SafeAreaPanel/ShopPanel"

shot start_scene 0.05
shot scene_a1 4
played level_up 5 --tap "3:$floor/LevelButton"
played manager 5 --tap "3:$floor/Manager"
played map 5 --tap "3:Game_UI/Bottom/MapSymbol"
played scenes_overview 7 --tap "3:Game_UI/Bottom/MapSymbol" --tap "5:ScenesOverviewButton/Button"
played production_overview 5 --tap "3:Game_UI/Bottom/IdleOverviewButton"
played boost_inventory 5 --tap "3:Game_UI/Bottom/BaseBoostSymbol"
played chest_inventory 5 --tap "3:Game_UI/ChestInventory"
played worker_cards 5 --tap "3:Game_UI/CardSceneButton"
played revolver 5 --tap "3:Game_UI/Roulette"
played quests 5 --tap "3:Game_UI/QuestButton"
# The managers of floor 1, the elevator and the base hired in the recruit dialog, then left to work.
saved scene_a1_staffed 5000 0 20 --tap "2:$floor/Manager" --tap "3:$hire" --key 4:Escape \
    --tap "5:$house/ElevatorManager" --tap "6:$hire" --key 7:Escape --tap "8:$house/BaseManager" --tap "9:$hire" \
    --key 10:Escape
# A common chest bought in the shop with boss money and opened in the chest inventory: the cards it drew.
saved chest_draw 0 500 13 --tap "2.5:Game_UI/Bottom/ShopSymbol" \
    --tap "3.5:$shop/Scroll View/Viewport/Content/Crates/OpenCommonChestPanel" \
    --tap "4.5:$shop/ConfirmPurchasePanelCommonChest/BuyCommonChest" --key 7:Escape --key 8:Escape \
    --tap "9:Game_UI/ChestInventory" --tap "10.5:ChestUICanvas/SafeAreaPanel/ChestPrefab"
echo "gallery: $(ls docs/gallery | wc -l) screenshots in docs/gallery"
