// The legend word game's word tables, in their order; "魔王" stands twice among the people.
#include "game/items/WordCreateLayer.h"

// Tables can grow or shrink freely, as the draw takes its range from their size.
const std::vector<std::string> WordCreateLayer::RANDOM_WORD_ADJECTIVES = {
    "かなり",         "本気",   "すごい",       "大きな",   "小さな", "まあまあ", "きれい", "巨大",
    "見たこともない", "汚れた", "ツルツル",     "ピカピカ", "重い",   "軽い",     "もう",   "まだ",
    "強い",           "絶対",   "たぶん",       "弱い",     "最強",   "最弱",     "世界",   "輝く",
    "切り裂く",       "なんと", "よく",         "痺れ",     "初",     "遅れ",     "最上",   "ダメージ",
    "瀕死",           "致命的", "シャイニング", "黄金の",
};

// Has the largest share, a quarter: four of the 16 words asked for.
const std::vector<std::string> WordCreateLayer::RANDOM_WORD_PP = {
    "て",   "に", "を", "は",   "ほど", "が", "の", "的",   "上", "下",     "る",
    "ぽい", "風", "で", "すら", "と",   "か", "中", "っと", "っ", "ちゃん", "級",
};

const std::vector<std::string> WordCreateLayer::RANDOM_WORD_MONO = {
    "本",   "木", "岩",   "武器", "槍", "盾", "石板", "宝石",     "宝",
    "宝箱", "鎖", "刀身", "刀",   "桜", "涙", "力",   "モヒカン",
};

// A word listed twice has two chances per draw, so "魔王" comes up twice as often as its neighbours.
const std::vector<std::string> WordCreateLayer::RANDOM_WORD_PEOPLE = {
    "私",     "僕",       "俺",           "あなた",   "彼女", "彼氏",       "勇者",
    "賢者",   "魔王",     "弟子",         "魔法使い", "魔族", "魔王",       "君",
    "みんな", "ドラゴン", "エブリバディ", "母",       "父",   "モンスター", "巨人",
};

const std::vector<std::string> WordCreateLayer::RANDOM_WORD_PLACE = {
    "丘",   "学校", "会社",   "山",   "川",   "宇宙", "地球", "銀河", "田舎",
    "都会", "工房", "暗黒面", "魔界", "天界", "空",   "竜宮", "天空",
};

// Entries are drawn one by one, so "刺さって" and "いた" need not come together.
const std::vector<std::string> WordCreateLayer::RANDOM_WORD_VERB = {
    "する",       "感じない", "語る",       "しない",     "帰る",     "斬る",     "投げる",   "落とす",
    "叩く",       "切断",     "叫ぶ",       "振る",       "刺さって", "いた",     "与える",   "もらう",
    "蹴る",       "鳴る",     "響く",       "伝わる",     "座る",     "刺さる",   "たたずむ", "落ちた",
    "叫び",       "聴く",     "行く",       "見つけた",   "匂う",     "まとめる", "叩き潰す", "知らない",
    "見せてやる", "眠る",     "つながれた", "舞い落ちる", "あびる",
};

const std::vector<std::string> WordCreateLayer::RANDOM_WORD_ADMIRATION = {
    "なんて", "驚き",   "ざゎざゎ", "！",       "ズバッ", "ザシュッ", "ドドーン",
    "カーン", "スルッ", "スパーン", "キラキラ", "サッ",   "プーン",
};

// "風" is also in RANDOM_WORD_PP, so one deal can hold it from both tables.
const std::vector<std::string> WordCreateLayer::RANDOM_WORD_ELEMENT = {
    "炎", "雷",   "水",   "氷",   "風",         "真空", "闇", "光",   "天",   "竜",
    "無", "竜巻", "台風", "暴風", "ハリケーン", "嵐",   "毒", "麻痺", "火炎", "季節",
};

const std::vector<std::string> WordCreateLayer::RANDOM_WORD_OTHER = {
    "魔法", "フォース", "名", "属性", "令和", "平成", "最後", "春", "夏", "秋", "冬", "夕日", "朝日",
};

// Dealt whole in every game and not listed in kShares. Its size is taken off WORD_NUM before the
// draw: a fifth word would leave 15 to draw, which still rounds to 17 and deals 22 tiles. "の" can
// also be drawn from RANDOM_WORD_PP, so it may appear more than once.
const std::vector<std::string> WordCreateLayer::RANDOM_WORD_NECESSARY = {"剣", "ソード", "であった", "の"};
