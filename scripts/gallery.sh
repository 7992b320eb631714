#!/usr/bin/env bash
# Makes the README's gallery: each screen as the game's own headless run draws it on a new game,
# written to docs/gallery/. Usage: scripts/gallery.sh [path of the built game]
set -euo pipefail
cd "$(dirname "$0")/.."
app=${1:-build/release/app/ravelwick}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
mkdir -p docs/gallery

house="Canvas/ScrollView/ScrollContents/House"
floor="$house/Hell/HellContent/HellFloorgrid/Floor -1"

# shot NAME SECONDS [--tap S:PATH ...]: one run in a data folder of its own.
shot() {
    local name=$1 seconds=$2
    shift 2
    "$app" --headless --seconds "$seconds" --data-dir "$data/$name" --screenshot "docs/gallery/$name.png" "$@" \
        >"$data/$name.log" 2>&1 || { echo "gallery: $name failed"; cat "$data/$name.log"; exit 1; }
}

shot start_scene 0.5
shot scene_a1 4
shot level_up 5 --tap "3:$floor/LevelButton"
shot manager 5 --tap "3:$floor/Manager"
shot map 5 --tap "3:Game_UI/Bottom/MapSymbol"
shot scenes_overview 7 --tap "3:Game_UI/Bottom/MapSymbol" --tap "5:ScenesOverviewButton/Button"
shot production_overview 5 --tap "3:Game_UI/Bottom/IdleOverviewButton"
shot boost_inventory 5 --tap "3:Game_UI/Bottom/BaseBoostSymbol"
shot chest_inventory 5 --tap "3:Game_UI/ChestInventory"
shot worker_cards 5 --tap "3:Game_UI/CardSceneButton"
shot revolver 5 --tap "3:Game_UI/Roulette"
shot quests 5 --tap "3:Game_UI/QuestButton"
echo "gallery: $(ls docs/gallery | wc -l) screenshots in docs/gallery"
