// The 2000 words of the game, in four blocks.  The Lexipeek developers compiled the list for
// the game's first version; it is under the program's own licence (MIT, see LICENSE).
#include "core/game/word_list.h"

#include <array>
#include <span>
#include <string_view>

namespace {

// Block 1: the free words.  Alphabetical but for three neighbouring pairs.
constexpr std::array<std::string_view, 50> kFreeWords = {
    "APPLE", "AWAKE", "BEGIN", "BERRY", "BIRDS", "BLACK", "BOXES", "BROWN", "CANDY", "CATCH",
    "CARRY", "CLOCK", "CHAIR", "CLOUD", "COUNT", "CRASH", "DAISY", "DRESS", "DRINK", "FENCE",
    "FIFTY", "FIRST", "FLAGS", "FOUND", "FRESH", "GAMES", "GLASS", "GRASS", "GRADE", "GRAPE",
    "GREEN", "HAPPY", "HELPS", "HORSE", "HOUSE", "JELLY", "JUMPS", "LARGE", "LEARN", "MOUSE",
    "PAPER", "PENNY", "QUICK", "SEVEN", "SPELL", "SPOON", "TEACH", "TRUCK", "UNDER", "ZEBRA",
};

// Block 2: the rest of the easy words, alphabetical.  JUMPS stands here as well as in block 1.
constexpr std::array<std::string_view, 350> kEasyWords = {
    "ABOUT", "ABOVE", "ACORN", "AGAIN", "AGREE", "AHEAD", "ALARM", "ALIVE", "ALLOW", "ALONE",
    "ALONG", "AMAZE", "ANGRY", "ARROW", "ATOMS", "BEACH", "BEANS", "BEAST", "BELOW", "BENCH",
    "BLINK", "BLOCK", "BOARD", "BONES", "BOOKS", "BOWLS", "BRAIN", "BRAVE", "BREAD", "BRICK",
    "BRING", "BROOM", "BRUSH", "BUNCH", "CAMEL", "CANOE", "CARDS", "CAVES", "CENTS", "CHAIN",
    "CHALK", "CHART", "CHASE", "CHECK", "CHEEK", "CHEST", "CHILD", "CLEAN", "CLEAR", "CLICK",
    "CLIFF", "CLIMB", "CLIPS", "CLOSE", "CLOWN", "CLUES", "COACH", "COINS", "CRIED", "CROSS",
    "CROWD", "CRUST", "CURVE", "DAILY", "DESKS", "DIMES", "DOORS", "DRAIN", "DRIED", "DRIVE",
    "DRUMS", "EAGLE", "EARTH", "EIGHT", "ELBOW", "EVERY", "FANCY", "FEAST", "FIELD", "FIGHT",
    "FIXES", "FLAME", "FLASH", "FLOOR", "FORKS", "FORTY", "FOXES", "FROGS", "FRONT", "FRUIT",
    "FUNNY", "GIANT", "GIRLS", "GIVES", "GLOVE", "GRAVY", "GREAT", "GRIND", "GROUP", "GROWN",
    "GUESS", "HAIRY", "HANDS", "HAWKS", "HEARS", "HEART", "HEAVY", "HELLO", "HIKES", "HONEY",
    "HOPES", "HORNS", "HURRY", "JEWEL", "JOINS", "JOKES", "JUICE", "JUMPS", "KICKS", "KITES",
    "KNEES", "KNIFE", "KNOCK", "LAKES", "LAMPS", "LATER", "LEAVE", "LEMON", "LIKES", "LINES",
    "LIONS", "LIVES", "LOCKS", "LOVES", "LUCKY", "LUNCH", "MAGIC", "MARCH", "MAYBE", "MERRY",
    "MIGHT", "MIXES", "MONEY", "MONTH", "MOOSE", "MOTOR", "MOUTH", "MOVIE", "MUSIC", "NAILS",
    "NAMES", "NEEDS", "NEVER", "NIGHT", "NOISE", "NORTH", "OCEAN", "OPENS", "OTHER", "PACKS",
    "PAINT", "PANTS", "PARTS", "PARTY", "PASTE", "PATCH", "PEACE", "PEACH", "PHONE", "PIECE",
    "PLACE", "PLAIN", "PLANE", "PLANS", "PLANT", "PLATE", "POINT", "POUND", "POWER", "PRICE",
    "PRINT", "PRIZE", "QUEEN", "QUIET", "RADIO", "RAINS", "RAINY", "RAISE", "REACH", "READS",
    "READY", "RIDES", "RIGHT", "RINGS", "ROSES", "ROUND", "SALTY", "SANDY", "SCARE", "SCARY",
    "SCORE", "SELLS", "SHADE", "SHAKE", "SHAPE", "SHARE", "SHARK", "SHARP", "SHEEP", "SHEET",
    "SHELF", "SHELL", "SHINE", "SHIPS", "SHOES", "SHOUT", "SHUTS", "SIDES", "SIGHT", "SILLY",
    "SIXTY", "SKIPS", "SKUNK", "SLEEP", "SLICE", "SLIDE", "SMALL", "SMART", "SMELL", "SMILE",
    "SMOKE", "SNACK", "SNAIL", "SNAKE", "SNOWY", "SOLID", "SONGS", "SORRY", "SOUND", "SOUTH",
    "SPACE", "SPARE", "SPEED", "SPEND", "SPILL", "SPORT", "SPRAY", "STACK", "STAGE", "STAIR",
    "STAND", "STARE", "START", "STEPS", "STICK", "STILL", "STONE", "STOOD", "STOPS", "STORE",
    "STORM", "STORY", "STOVE", "STRAP", "SUNNY", "SUPER", "SWEEP", "SWEET", "SWIMS", "SWING",
    "TABLE", "TACKS", "TAKES", "TALKS", "TASTE", "TASTY", "TEETH", "TELLS", "TESTS", "THANK",
    "THEIR", "THERE", "THESE", "THICK", "THING", "THINK", "THIRD", "THOSE", "THREE", "THREW",
    "THROW", "THUMB", "THUMP", "TIGER", "TIGHT", "TIMES", "TOAST", "TODAY", "TOOLS", "TOOTH",
    "TOTAL", "TOUCH", "TOWEL", "TOWER", "TRACE", "TRACK", "TRADE", "TRAIN", "TRASH", "TREAT",
    "TRICK", "TRIED", "TRIES", "TRUST", "TRUTH", "TWICE", "TWINS", "TWIST", "UNCLE", "UNTIL",
    "VISIT", "WAGON", "WAIST", "WAITS", "WALKS", "WALLS", "WASTE", "WATCH", "WATER", "WAVES",
    "WEEKS", "WHALE", "WHEEL", "WHERE", "WHICH", "WHITE", "WINDY", "WOMAN", "WORDS", "WORKS",
    "WORLD", "WORRY", "WORSE", "WORST", "WOULD", "WRITE", "YAWNS", "YEARS", "YELLS", "YOUNG",
};

// Block 3: the hard words ABIDE to MYTHS.
constexpr std::array<std::string_view, 834> kHardWords = {
    "ABIDE", "ACHES", "ACIDS", "ACRES", "ACTOR", "ACUTE", "ADAPT", "ADMIT", "ADOBE", "ADOPT",
    "ADORE", "ADULT", "AGONY", "ALBUM", "ALERT", "ALGAE", "ALIEN", "ALIKE", "ALLEY", "ALLOY",
    "ALOUD", "AMBER", "AMONG", "AMPLE", "AMUSE", "ANGEL", "ANGER", "ANGLE", "ANKLE", "ANVIL",
    "APART", "APHID", "APPLY", "APRON", "AREAS", "ARENA", "ARGON", "ARGUE", "ARISE", "ARMOR",
    "AROMA", "AROSE", "ASHES", "ASIDE", "ASSET", "ATLAS", "ATTIC", "AVOID", "AWARD", "AWARE",
    "AWFUL", "AWOKE", "BACKS", "BACON", "BADGE", "BAGGY", "BAILS", "BAITS", "BAKER", "BAKES",
    "BALES", "BALKS", "BALLS", "BALMS", "BALSA", "BANDS", "BANGS", "BANJO", "BANKS", "BARBS",
    "BARES", "BARGE", "BARKS", "BARNS", "BASES", "BASIC", "BASIL", "BASIN", "BASIS", "BASKS",
    "BATCH", "BATHE", "BATHS", "BATON", "BAWLS", "BAYOU", "BEADS", "BEADY", "BEAKS", "BEAMS",
    "BEARD", "BEARS", "BEATS", "BEECH", "BEEPS", "BEETS", "BEGAN", "BEGUN", "BEIGE", "BEING",
    "BELCH", "BELLS", "BELLY", "BELTS", "BENDS", "BIDES", "BIKES", "BILLS", "BINDS", "BIRCH",
    "BIRTH", "BISON", "BITES", "BLADE", "BLAME", "BLAND", "BLANK", "BLAST", "BLAZE", "BLEED",
    "BLEND", "BLESS", "BLIND", "BLOAT", "BLOOD", "BLOOM", "BLOTS", "BLOWN", "BLOWS", "BLUFF",
    "BLUNT", "BLURS", "BLUSH", "BOARS", "BOAST", "BOATS", "BOILS", "BOLTS", "BOMBS", "BONDS",
    "BONUS", "BOOMS", "BOOST", "BOOTH", "BOOTS", "BORES", "BOUND", "BOUTS", "BRACE", "BRADS",
    "BRAGS", "BRAID", "BRAKE", "BRAND", "BRASS", "BRATS", "BRAYS", "BREAK", "BREED", "BREWS",
    "BRIAR", "BRIBE", "BRIDE", "BRIEF", "BRIGS", "BRINE", "BRINK", "BRISK", "BROAD", "BROIL",
    "BROKE", "BROOK", "BROTH", "BROWS", "BUDDY", "BUDGE", "BUFFS", "BUGLE", "BUILD", "BUILT",
    "BULBS", "BULGE", "BULKY", "BULLS", "BULLY", "BUMPS", "BUNKS", "BUNNY", "BUNTS", "BUOYS",
    "BURNS", "BURNT", "BURPS", "BURRO", "BURRS", "BURST", "BUSES", "BUSHY", "BUSTS", "CABIN",
    "CABLE", "CAGES", "CAKES", "CALLS", "CALMS", "CAMPS", "CANAL", "CANES", "CAPES", "CARES",
    "CARGO", "CAROL", "CARTS", "CARVE", "CASES", "CASKS", "CASTS", "CAUSE", "CELLS", "CHAPS",
    "CHARM", "CHARS", "CHATS", "CHEAP", "CHEAT", "CHEER", "CHEFS", "CHEWS", "CHICK", "CHIEF",
    "CHILL", "CHIME", "CHINS", "CHIPS", "CHIRP", "CHOIR", "CHOKE", "CHOPS", "CHORD", "CHORE",
    "CHOSE", "CHUGS", "CHUMS", "CHUNK", "CIDER", "CIGAR", "CLADS", "CLAIM", "CLAMP", "CLAMS",
    "CLANS", "CLAPS", "CLASS", "CLAWS", "CLERK", "CLING", "CLOAK", "CLODS", "CLOGS", "CLOTH",
    "CLOTS", "CLUBS", "CLUMP", "CLUNG", "COALS", "COAST", "COATS", "COBRA", "COCOA", "CODES",
    "COILS", "COLDS", "COLTS", "COMAS", "COMBS", "COMES", "COMET", "COMMA", "CONES", "COOKS",
    "COOLS", "COOPS", "COPES", "CORAL", "CORDS", "CORES", "CORKS", "COSTS", "COUCH", "COUGH",
    "COULD", "COURT", "COVER", "COVES", "CRABS", "CRACK", "CRAFT", "CRAMS", "CRANE", "CRANK",
    "CRATE", "CRAWL", "CRAZY", "CREAK", "CREAM", "CREEK", "CREEP", "CREWS", "CRIBS", "CRIES",
    "CRIME", "CRISP", "CROAK", "CROOK", "CROPS", "CROWN", "CROWS", "CRUDE", "CRUEL", "CRUMB",
    "CRUSH", "CUBES", "CUFFS", "CURBS", "CURDS", "CURES", "CURLS", "CYSTS", "CZARS", "DAIRY",
    "DALES", "DANCE", "DANDY", "DARES", "DARTS", "DATES", "DAUBS", "DAWNS", "DAZES", "DEALS",
    "DEALT", "DEANS", "DEATH", "DEBTS", "DECAL", "DECAY", "DECKS", "DECOY", "DEEDS", "DEEMS",
    "DELAY", "DENSE", "DENTS", "DIALS", "DIARY", "DIETS", "DIKES", "DISCS", "DISKS", "DITCH",
    "DIVES", "DIZZY", "DOCKS", "DODGE", "DODOS", "DOLLS", "DOMES", "DOOMS", "DOSES", "DOUBT",
    "DOUGH", "DOZEN", "DOZES", "DRAFT", "DRAGS", "DRANK", "DRAPE", "DRAWN", "DRAWS", "DREAM",
    "DRIES", "DRIFT", "DRILL", "DRIPS", "DROOP", "DROPS", "DROVE", "DROWN", "DUCKS", "DUCTS",
    "DUELS", "DUETS", "DUKES", "DULLS", "DUMPS", "DUNES", "DUNKS", "DUPES", "DUSTY", "DWARF",
    "EARLS", "EARNS", "EASES", "EDGES", "EDITS", "EMBER", "EMITS", "ENEMY", "EQUAL", "ERASE",
    "EXACT", "EXIST", "EXITS", "EXTRA", "FACES", "FACTS", "FADES", "FAILS", "FAINT", "FAIRY",
    "FAITH", "FAKES", "FALLS", "FALSE", "FANGS", "FARMS", "FAULT", "FAWNS", "FAZES", "FEARS",
    "FEEDS", "FEELS", "FETCH", "FEUDS", "FEVER", "FILES", "FILLS", "FILMS", "FINAL", "FINDS",
    "FIRES", "FISTS", "FLAKE", "FLAPS", "FLARE", "FLAWS", "FLEAS", "FLECK", "FLEES", "FLESH",
    "FLIES", "FLING", "FLIPS", "FLITS", "FLOCK", "FLOOD", "FLOPS", "FLOUR", "FLOWS", "FLUSH",
    "FLUTE", "FOALS", "FOAMS", "FOLDS", "FOLKS", "FONTS", "FOOLS", "FORCE", "FORDS", "FORMS",
    "FORTS", "FRAME", "FRIES", "FROST", "FROWN", "FROZE", "FUDGE", "FUMES", "FUNDS", "FUSES",
    "FUZZY", "GABLE", "GAINS", "GALES", "GANGS", "GASPS", "GATES", "GAZES", "GEARS", "GEESE",
    "GENES", "GERMS", "GHOST", "GILDS", "GILLS", "GLARE", "GLIDE", "GLOBE", "GLOOM", "GLOWS",
    "GLUES", "GOATS", "GONGS", "GOOSE", "GRABS", "GRACE", "GRAIN", "GRAMS", "GRAPH", "GRAVE",
    "GRAZE", "GRIDS", "GRILL", "GRINS", "GRIPE", "GRIPS", "GROAN", "GROVE", "GROWL", "GROWS",
    "GRUFF", "GRUNT", "GUARD", "GUEST", "GUIDE", "GULLS", "GULPS", "GUSTS", "HABIT", "HACKS",
    "HALLS", "HALTS", "HALVE", "HANDY", "HANGS", "HARDY", "HAREM", "HARES", "HARMS", "HARPS",
    "HARSH", "HASTE", "HASTY", "HATCH", "HATES", "HAULS", "HAUNT", "HAZEL", "HEALS", "HEAPS",
    "HEARD", "HEAVE", "HEDGE", "HEEDS", "HEELS", "HEFTS", "HEFTY", "HERON", "HILLS", "HILLY",
    "HILTS", "HINGE", "HINTS", "HIRES", "HITCH", "HIVES", "HOARD", "HOBBY", "HOBOS", "HOGAN",
    "HOLDS", "HOLES", "HOLLY", "HONES", "HONKS", "HONOR", "HOODS", "HOOKS", "HOOPS", "HORDE",
    "HORNY", "HOSES", "HOSTS", "HOTEL", "HOUND", "HOURS", "HOVER", "HOWLS", "HULLS", "HUMAN",
    "HUMID", "HUMOR", "HUMPS", "HUMUS", "HUNCH", "HUNKS", "HUNTS", "HURLS", "HURTS", "HUSKS",
    "HUSKY", "HUTCH", "HYENA", "HYMNS", "IDEAL", "IDEAS", "IDIOT", "IDOLS", "IGLOO", "IMAGE",
    "INERT", "INLET", "INNER", "INPUT", "IRATE", "IVORY", "JAILS", "JAZZY", "JEANS", "JERKS",
    "JERKY", "JESTS", "JIFFY", "JOINT", "JOLLY", "JOUST", "JOWLS", "JUDGE", "JUICY", "JUMPY",
    "JUROR", "KAZOO", "KEELS", "KEYED", "KHAKI", "KINGS", "KINKS", "KINKY", "KIOSK", "KITTY",
    "KNACK", "KNEAD", "KNEEL", "KNELT", "KNITS", "KNOBS", "KNOLL", "KNOTS", "KNOWN", "KNOWS",
    "KOALA", "LABEL", "LABOR", "LACKS", "LADEN", "LADLE", "LAMBS", "LANCE", "LANDS", "LANES",
    "LANKY", "LAPEL", "LAPSE", "LARCH", "LARVA", "LASSO", "LASTS", "LATCH", "LATEX", "LAUGH",
    "LAWNS", "LEACH", "LEADS", "LEAFY", "LEAKS", "LEAKY", "LEANS", "LEAPS", "LEAPT", "LEASE",
    "LEASH", "LEAST", "LEDGE", "LEECH", "LEFTY", "LEGAL", "LENDS", "LEPER", "LEVEL", "LEVER",
    "LIARS", "LIBEL", "LICKS", "LIFTS", "LIGHT", "LIKEN", "LILAC", "LIMBO", "LIMBS", "LIMES",
    "LIMIT", "LIMPS", "LINEN", "LINKS", "LISTS", "LIVEN", "LIVER", "LOADS", "LOAMY", "LOANS",
    "LOBBY", "LOCAL", "LODGE", "LOFTY", "LOGIC", "LOOKS", "LOONS", "LOOPS", "LOOSE", "LOSES",
    "LOWER", "LOYAL", "LUMPS", "LUMPY", "LUNAR", "LUNGE", "LUNGS", "LURCH", "LURES", "LURKS",
    "LYING", "MAGMA", "MAIDS", "MAILS", "MAIMS", "MAJOR", "MAKES", "MALES", "MALLS", "MANES",
    "MAPLE", "MARES", "MARKS", "MARRY", "MARSH", "MASKS", "MASON", "MASTS", "MATCH", "MATES",
    "MAULS", "MAUVE", "MAYOR", "MAZES", "MEALY", "MEANS", "MEANT", "MEATY", "MEDAL", "MEDIA",
    "MEDIC", "MEETS", "MELON", "MELTS", "MEMOS", "MENDS", "MERCY", "MERGE", "MERIT", "MESSY",
    "METAL", "METER", "MIDST", "MILES", "MILKS", "MILKY", "MILLS", "MIMIC", "MINCE", "MINDS",
    "MINES", "MINOR", "MINUS", "MIRES", "MIRTH", "MISER", "MISTS", "MISTY", "MITES", "MITTS",
    "MIXUP", "MOANS", "MOATS", "MOCKS", "MODEL", "MODEM", "MODES", "MOIST", "MOLAR", "MOLDS",
    "MOLES", "MOLTS", "MONKS", "MOODS", "MOODY", "MOONS", "MOORS", "MOPES", "MORAL", "MOSSY",
    "MOTEL", "MOTHS", "MOTTO", "MOUND", "MOUNT", "MOURN", "MOVES", "MUCUS", "MUDDY", "MUFFS",
    "MUGGY", "MULCH", "MULES", "MULLS", "MUMMY", "MUNCH", "MURAL", "MURKY", "MUSES", "MUSHY",
    "MUSTY", "MUTTS", "MYRRH", "MYTHS",
};

// Block 4: the hard words NAKED to ZESTY.
constexpr std::array<std::string_view, 766> kMoreHardWords = {
    "NAKED", "NASAL", "NASTY", "NAVAL", "NAVEL", "NEEDY", "NERVE", "NIECE", "NINTH", "NOBLE",
    "NOISY", "NOMAD", "NOOSE", "NOTCH", "NOTES", "NOUNS", "NOVEL", "NUDGE", "NURSE", "OAKEN",
    "OASIS", "OBESE", "OBEYS", "OCCUR", "ODORS", "OFFER", "OFTEN", "OLIVE", "OMENS", "OMITS",
    "ONION", "OOZES", "OPALS", "ORBIT", "ORDER", "ORGAN", "OTTER", "OUGHT", "OUNCE", "OUSTS",
    "OVALS", "OVENS", "OWING", "OZONE", "PACES", "PACTS", "PAGAN", "PAGES", "PAILS", "PAINS",
    "PAIRS", "PALMS", "PANDA", "PANEL", "PANES", "PANIC", "PANSY", "PARCH", "PARES", "PARKS",
    "PATHS", "PATIO", "PATTY", "PAUSE", "PAVES", "PAWNS", "PEAKS", "PEARL", "PEARS", "PECAN",
    "PECKS", "PEDAL", "PEEKS", "PEELS", "PEEPS", "PEERS", "PELTS", "PERCH", "PERIL", "PESTS",
    "PETAL", "PETTY", "PHASE", "PHONY", "PHOTO", "PIANO", "PICKS", "PICKY", "PIERS", "PILES",
    "PILLS", "PILOT", "PINCH", "PINES", "PIPES", "PITCH", "PIVOT", "PIZZA", "PLAID", "PLANK",
    "PLAYS", "PLAZA", "PLEAD", "PLEAS", "PLODS", "PLOTS", "PLOWS", "PLUCK", "PLUGS", "PLUMB",
    "PLUME", "PLUMP", "PLUMS", "PLUNK", "PLUSH", "POACH", "POEMS", "POETS", "POISE", "POKES",
    "POLAR", "POLES", "POLIO", "POLLS", "PONDS", "POOLS", "POPPY", "PORCH", "PORES", "PORTS",
    "POSES", "POSTS", "POUCH", "POURS", "POUTS", "PRANK", "PRAYS", "PREEN", "PRESS", "PRICK",
    "PRIDE", "PRIES", "PRIME", "PRIOR", "PRISM", "PROBE", "PRODS", "PRONE", "PRONG", "PROOF",
    "PROPS", "PROSE", "PROUD", "PROVE", "PROWL", "PRUNE", "PSALM", "PUFFS", "PUFFY", "PULLS",
    "PULSE", "PUMPS", "PUNCH", "PUNTS", "PUPIL", "PUPPY", "PURGE", "PURRS", "PURSE", "PUTTY",
    "QUAIL", "QUAKE", "QUALM", "QUARK", "QUART", "QUASH", "QUEER", "QUELL", "QUERY", "QUEST",
    "QUEUE", "QUILL", "QUILT", "QUIPS", "QUIRK", "QUITE", "QUITS", "QUOTA", "QUOTE", "RABBI",
    "RACES", "RACKS", "RADAR", "RADON", "RAFTS", "RAIDS", "RAILS", "RAKES", "RALLY", "RAMPS",
    "RANCH", "RANGE", "RANKS", "RANTS", "RAPID", "RASPS", "RATES", "RATIO", "RAVEN", "RAVES",
    "RAZOR", "REALM", "REAMS", "REAPS", "REBEL", "RECUR", "REEDS", "REEFS", "REEKS", "REELS",
    "REFER", "REGAL", "REIGN", "REINS", "RELAY", "RELIC", "RENDS", "RENEW", "RENTS", "REPEL",
    "RESIN", "RESTS", "RHYME", "RIDGE", "RIFLE", "RIGID", "RINDS", "RINKS", "RINSE", "RIOTS",
    "RIPEN", "RISEN", "RISKY", "RITES", "RIVAL", "RIVER", "RIVET", "ROADS", "ROAMS", "ROARS",
    "ROAST", "ROBES", "ROBIN", "ROBOT", "ROCKS", "ROCKY", "RODEO", "ROGUE", "ROLES", "ROLLS",
    "ROMPS", "ROOFS", "ROOMS", "ROOST", "ROOTS", "ROPES", "ROTOR", "ROUGE", "ROUGH", "ROUSE",
    "ROUTE", "ROWDY", "ROYAL", "RUDDY", "RUINS", "RULES", "RUMMY", "RUNGS", "RUNTS", "RURAL",
    "RUSTS", "RUSTY", "SABLE", "SAILS", "SAINT", "SALAD", "SALES", "SALTS", "SALVE", "SATIN",
    "SAUCE", "SAUCY", "SAVES", "SCALD", "SCALE", "SCALP", "SCANS", "SCANT", "SCARF", "SCARS",
    "SCENE", "SCENT", "SCOFF", "SCOLD", "SCOOP", "SCOOT", "SCOPE", "SCORN", "SCOUR", "SCOUT",
    "SCOWL", "SCOWS", "SCRAP", "SCREW", "SCRUB", "SCUBA", "SCUFF", "SEALS", "SEAMS", "SEAMY",
    "SEATS", "SEDAN", "SEEDS", "SEEKS", "SEEMS", "SEEPS", "SEIZE", "SENDS", "SENSE", "SERVE",
    "SETUP", "SEVER", "SEXES", "SHACK", "SHADY", "SHAFT", "SHAKY", "SHALE", "SHALL", "SHAME",
    "SHANK", "SHAVE", "SHAWL", "SHEDS", "SHIED", "SHIFT", "SHIMS", "SHINS", "SHINY", "SHIRK",
    "SHIRT", "SHOCK", "SHONE", "SHOOK", "SHOOT", "SHOPS", "SHORE", "SHORT", "SHOVE", "SHOWN",
    "SHOWS", "SHOWY", "SHRED", "SHREW", "SHRUB", "SHRUG", "SHUNS", "SIEVE", "SIFTS", "SIGHS",
    "SIGNS", "SILKY", "SILLS", "SINCE", "SINGE", "SINGS", "SINKS", "SIREN", "SIXTH", "SKATE",
    "SKIDS", "SKIES", "SKILL", "SKIMP", "SKIMS", "SKIRT", "SKITS", "SKULL", "SLABS", "SLACK",
    "SLAIN", "SLAMS", "SLANG", "SLANT", "SLAPS", "SLASH", "SLATE", "SLATS", "SLAVE", "SLAYS",
    "SLEDS", "SLEEK", "SLEET", "SLEPT", "SLICK", "SLIME", "SLIMY", "SLING", "SLIPS", "SLITS",
    "SLOPE", "SLOTS", "SLUMP", "SLUNG", "SMACK", "SMASH", "SMEAR", "SMELT", "SMIRK", "SMOKY",
    "SNARE", "SNARL", "SNEAK", "SNEER", "SNIFF", "SNIPS", "SNORE", "SNORT", "SNOUT", "SNOWS",
    "SNUBS", "SOAKS", "SOAPY", "SOARS", "SOBER", "SOCKS", "SOGGY", "SOILS", "SOLAR", "SOLVE",
    "SONAR", "SONIC", "SORES", "SORTS", "SOULS", "SPADE", "SPANS", "SPARK", "SPARS", "SPAYS",
    "SPEAK", "SPEAR", "SPECK", "SPENT", "SPERM", "SPEWS", "SPICE", "SPICY", "SPIES", "SPIKE",
    "SPINE", "SPINS", "SPINY", "SPITS", "SPLIT", "SPOIL", "SPOKE", "SPOOL", "SPORE", "SPOTS",
    "SPOUT", "SPURS", "SPURT", "SQUAD", "SQUAT", "SQUAW", "SQUID", "STABS", "STAFF", "STAIN",
    "STAKE", "STALE", "STALK", "STALL", "STAMP", "STANK", "STARS", "STASH", "STATE", "STAYS",
    "STEAK", "STEAL", "STEAM", "STEEL", "STEEP", "STEER", "STEMS", "STERN", "STEWS", "STIFF",
    "STILT", "STING", "STINK", "STIRS", "STOCK", "STOKE", "STOLE", "STOMP", "STONY", "STOOL",
    "STOOP", "STORK", "STOUT", "STOWS", "STRAW", "STRAY", "STRIP", "STRUM", "STRUT", "STUCK",
    "STUDY", "STUFF", "STUMP", "STUNG", "STUNK", "STUNT", "STYLE", "SUGAR", "SUMAC", "SURGE",
    "SWABS", "SWAMP", "SWANS", "SWAPS", "SWARM", "SWEAR", "SWEAT", "SWELL", "SWEPT", "SWIFT",
    "SWINE", "SWIPE", "SWIRL", "SWOOP", "SWORD", "SWORE", "SWORN", "SWUNG", "SYRUP", "TAFFY",
    "TAKEN", "TALES", "TALLY", "TANKS", "TAPER", "TAPES", "TARDY", "TARRY", "TAXES", "TEAMS",
    "TEARS", "TEASE", "TEENS", "TEMPO", "TEMPT", "TENDS", "TENSE", "TENTH", "TENTS", "TEPEE",
    "TEPID", "TERMS", "THAWS", "THEFT", "THEME", "THIEF", "THIGH", "THONG", "THORN", "THROB",
    "THUDS", "TIDES", "TIERS", "TILES", "TILLS", "TILTS", "TIMID", "TINES", "TINTS", "TIRES",
    "TITLE", "TOADS", "TOILS", "TOKEN", "TOMBS", "TONES", "TOOTS", "TOPIC", "TORCH", "TOTEM",
    "TOUGH", "TOURS", "TOWNS", "TOXIC", "TRAIL", "TRAMP", "TRAPS", "TRAYS", "TREAD", "TREES",
    "TREND", "TRIAL", "TRIBE", "TRILL", "TRIMS", "TRIPS", "TROLL", "TROOP", "TROTS", "TROUT",
    "TRUCE", "TRULY", "TRUNK", "TRUSS", "TUBES", "TUCKS", "TUFTS", "TULIP", "TUNES", "TUNIC",
    "TURNS", "TUSKS", "TUTOR", "TWEED", "TWIGS", "TWINE", "TWIRL", "TYING", "TYPES", "ULCER",
    "UNIFY", "UNION", "UNITE", "UNITS", "UNITY", "UPPER", "UPSET", "URBAN", "URGES", "USAGE",
    "USHER", "USUAL", "UTTER", "VAGUE", "VALID", "VALUE", "VALVE", "VANES", "VAPOR", "VASES",
    "VAULT", "VEERS", "VEILS", "VEINS", "VENOM", "VERBS", "VERGE", "VERSE", "VESTS", "VEXES",
    "VIALS", "VIDEO", "VIEWS", "VIGIL", "VIGOR", "VILLA", "VINES", "VINYL", "VIOLA", "VIRUS",
    "VISOR", "VITAL", "VIVID", "VOCAL", "VOICE", "VOIDS", "VOLTS", "VOTES", "VOUCH", "VOWEL",
    "WAFER", "WAGES", "WAKEN", "WALTZ", "WANTS", "WARES", "WARNS", "WARPS", "WARTS", "WASPS",
    "WATTS", "WAXES", "WEANS", "WEARS", "WEARY", "WEAVE", "WEDGE", "WEEDS", "WEEDY", "WEEPS",
    "WEIGH", "WEIRD", "WELDS", "WELLS", "WELTS", "WHARF", "WHEAT", "WHIFF", "WHILE", "WHINE",
    "WHIPS", "WHIRL", "WHIRS", "WHISK", "WHOLE", "WHOSE", "WIDEN", "WIDOW", "WIDTH", "WIELD",
    "WILTS", "WINCE", "WINCH", "WINDS", "WINGS", "WINKS", "WIPES", "WIRES", "WISPS", "WISPY",
    "WITCH", "WITTY", "WIVES", "WOMEN", "WOODS", "WORDY", "WORMS", "WORMY", "WORTH", "WOUND",
    "WOVEN", "WRAPS", "WRATH", "WRECK", "WRING", "WRIST", "WRONG", "WROTE", "XENON", "YACHT",
    "YEARN", "YEAST", "YIELD", "YODEL", "YOUTH", "ZESTY",
};

// The four blocks one after another: the game's numbering, from 1.
constexpr std::array<std::string_view, kAllWordCount> kWords = [] {
    // The lambda runs while the program is being built, because kWords is constexpr: nothing is
    // filled in at start-up, and a mistake in the blocks shows as a build error. The empty braces
    // give each slot an empty view to begin with, so a slot that no word reaches can be recognised
    // by the check on the last word below. The elements are views of string literals, which last
    // as long as the program. Filling the array therefore copies a pointer and a length for each
    // word, not its letters, and the views handed out later stay valid.
    std::array<std::string_view, kAllWordCount> words{};
    // This index runs on from block to block and is not reset, and that is what gives the words
    // their numbers. Block 1 fills indexes 0 to 49, numbers 1 to 50; block 2 fills 50 to 399,
    // numbers 51 to 400; block 3 fills 400 to 1233, numbers 401 to 1234; block 4 fills 1234 to
    // 1999, numbers 1235 to 2000. So ABIDE, the first hard word, is number 401 and NAKED is number
    // 1235. A word put into the middle of a block moves the number of each word after it up by
    // one.
    std::size_t next = 0;
    // The order of this list is a rule of the game: a draw takes the first count words, so both
    // easy blocks must come before the hard ones, or a draw from 400 would reach hard words. The
    // blocks are arrays of different lengths and so of different types; wrapping each in a span
    // gives the braces the single element type they need. Repeats are kept: JUMPS gets number 37
    // from block 1 and number 168 from block 2, so two results of a draw lead to it.
    for (std::span<const std::string_view> block :
         {std::span<const std::string_view>(kFreeWords), std::span<const std::string_view>(kEasyWords),
          std::span<const std::string_view>(kHardWords), std::span<const std::string_view>(kMoreHardWords)})
        for (std::string_view word : block)
            words[next++] = word;
    // The total must come to exactly kAllWordCount. One word too many would be written to index
    // 2000, past the end of the array, which is not allowed while a constant is being worked out,
    // so the build stops inside the loop. One word too few gets through the loop and leaves index
    // 1999 empty; the check on the last word then stops the build.
    return words;
}();

// Ties the end of block 2 to the constant that callers can pass as the count for an easy draw: 50
// + 350 = 400. Moving a word from block 3 to block 2 means changing three numbers together: the
// block sizes to 351 and 833, and kEasyWordCount to 401, while the total stays at 2000. The sizes
// compared are the declared ones, not a count of the words written out. An array with fewer
// entries than its size ends in empty views, and these take numbers just as words do, so a block's
// size and its entries must be changed in the same step.
static_assert(kFreeWords.size() + kEasyWords.size() == kEasyWordCount);
// Checks both ends of the finished numbering. The first half fails if another block is put in
// front or a word is added before APPLE. The second half fails if the blocks hold fewer than 2000
// words between them, because the last slot is then an empty view, and also if another block comes
// last. For instance, taking one word out of block 4 and declaring it as 765 leaves ZESTY at index
// 1998 and nothing at 1999. A new first or last word has to be named here as well.
static_assert(kWords[0] == "APPLE" && kWords[kAllWordCount - 1] == "ZESTY");

} // namespace

// Turns the game's numbering, which starts at 1, into an index into kWords, which starts at 0:
// number 1 is APPLE, 400 is YOUNG, the last easy word, 401 is ABIDE and 2000 is ZESTY. The view
// returned points at a string literal, so a caller may keep it for as long as the program runs,
// and nothing has to be freed.
std::string_view wordAt(int number)
{
    // The bounds check of at() covers both ends of the range. Number 2001 becomes index 2000, one
    // past the last. Number 0 becomes -1, which the cast to an unsigned type turns into a huge
    // index. Both make at() throw std::out_of_range; with plain square brackets they would read
    // outside the array. The subtraction is done on the signed number before the cast, and the
    // caller has to be ready for the exception if its number can fall outside 1 to 2000.
    return kWords.at(static_cast<std::size_t>(number - 1));
}

// Chooses a number from 1 to count and returns that word as a string of its own. The count selects
// the word set purely by position: kEasyWordCount keeps the draw within blocks 1 and 2, and
// kAllWordCount opens all four. The count itself is not checked here; a number beyond the list is
// stopped only by the exception from wordAt. Nothing is remembered between calls either, so the
// same word can come up again, even twice running, and a caller that wants no repeats must see to
// that itself.
std::string drawWord(int count, RandomSource& random)
{
    // The order of these two steps matters: the reseeding has to come before the draw for it to
    // have a part in this word. It is done again for each word, so a word does not simply follow
    // on from the draws made before it. It also acts on the caller's own source, passed by
    // reference, so whatever else draws from that source afterwards carries on from the new seed.
    random.reseedFromClock();
    // The added 1 moves a result counted from 0 into the numbering of wordAt, which counts from 1.
    // With a count of 400, a result of 0 gives number 1, APPLE, and 399 gives number 400, YOUNG.
    // The result must therefore lie between 0 and count - 1: a result equal to the count would
    // give 401, ABIDE, a hard word in an easy game, and with a count of 2000 it would make wordAt
    // throw. The conversion to std::string is written out because a string does not convert from a
    // view by itself.
    return std::string(wordAt(wholePartOf(count, random.draw()) + 1));
}
