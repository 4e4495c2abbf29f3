<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ChildRecord</name>
    <message>
        <location filename="../src/drillwindow/ChildRecord.cpp" line="+22"/>
        <source>きろくを のこせませんでした（%1）。れんしゅうは つづけられます</source>
        <translation>The record could not be kept (%1). Practice goes on.</translation>
    </message>
    <message>
        <location filename="../src/drillwindow/ChildRecordNames.cpp" line="+266"/>
        <source>はなまるを のこせませんでした（%1）</source>
        <translation>The stamp could not be kept (%1)</translation>
    </message>
</context>
<context>
    <name>ClassWindow</name>
    <message>
        <location filename="../src/classwindow/ClassWindow.cpp" line="+32"/>
        <source>がっこうの サーバー</source>
        <translation>the school&apos;s server</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+12"/>
        <source>クラス：%1</source>
        <translation>Class: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>よみこみ</source>
        <translation>Reading</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>やめる</source>
        <translation>Stop</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../src/classwindow/ClassWindowPages.cpp" line="+77"/>
        <source>せいと</source>
        <translation>Pupils</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/classwindow/ClassWindowPages.cpp" line="+30"/>
        <source>クラスマップ</source>
        <translation>Class map</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/classwindow/ClassWindowPages.cpp" line="+19"/>
        <source>九九検定表</source>
        <translation>Times Tables Test chart</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>よんでいます…</source>
        <translation>Reading…</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>よんでいます… %1 / %2</source>
        <translation>Reading… %1 / %2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>サーバーを よめませんでした：%1</source>
        <translation>The server could not be read: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>フォルダーを よめませんでした：%1</source>
        <translation>The folder could not be read: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>とちゅうで やめました：%1人（よめなかったファイル %2）</source>
        <translation>Stopped part way: %1 pupils (files not read: %2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1人（よめなかったファイル %2）</source>
        <translation>%1 pupils (files not read: %2)</translation>
    </message>
    <message>
        <location filename="../src/classwindow/ClassWindowChart.cpp" line="+23"/>
        <source>九九検定表-%1.pdf</source>
        <translation>times-tables-test-chart-%1.pdf</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>九九検定表を PDFに保存</source>
        <translation>Save the Times Tables Test chart as PDF</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PDF (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>ほぞんしています…</source>
        <translation>Saving…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ほぞんしました：%1</source>
        <translation>Saved: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ほぞんできませんでした：%1</source>
        <translation>Could not save: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+10"/>
        <location line="+18"/>
        <source>印刷できませんでした：%1</source>
        <translation>Could not print: %1</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>プリンターを さがしています…</source>
        <translation>Looking for printers…</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>印刷</source>
        <translation>Print</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>プリンター：</source>
        <translation>Printer:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>プリンターに送っています…</source>
        <translation>Sending to the printer…</translation>
    </message>
    <message>
        <location filename="../src/classwindow/ClassWindowPages.cpp" line="-89"/>
        <source>なまえ</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>こたえ</source>
        <translation>Answers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>さいごに れんしゅうした日</source>
        <translation>Last practised</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>にがて</source>
        <translation>Weak</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>できた</source>
        <translation>Known</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>けんてい</source>
        <translation>Test steps</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ファイル</source>
        <translation>Files</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%1人</source>
        <translation>%1 pupils</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+4"/>
        <source>よめなかったファイル</source>
        <translation>Files not read</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>にがての人の わりあい：</source>
        <translation>Share of pupils weak at a fact:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>ますの数字は その九九が にがての人の数。ほかの人数は ますに マウスを のせると でます。</source>
        <translation>The number in a cell is how many pupils are weak at that fact; rest the mouse on a cell for the other counts.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>かみ：</source>
        <translation>Paper:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>PDFに保存…</source>
        <translation>Save as PDF…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>印刷…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>%1（%2行め）：%3</source>
        <translation>%1 (line %2): %3</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>よめなかったファイル：%1</source>
        <translation>Files not read: %1</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>まだ</source>
        <translation>Not yet</translation>
    </message>
</context>
<context>
    <name>DaysChart</name>
    <message>
        <location filename="../src/drillwindow/DaysChart.cpp" line="+89"/>
        <source>まいにちの れんしゅうの グラフ</source>
        <translation>Practice day by day, as a chart</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1月%2日</source>
        <translation>%1/%2:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>１回で せいかい %1% できた %2こ</source>
        <translation>%1% right at the first try, %2 known</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>100マス %1びょう</source>
        <translation>100 squares %1 s</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>、</source>
        <translation>; </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>れんしゅうした じかん（ふん）</source>
        <translation>Time practised (minutes)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>１回で せいかい（%）</source>
        <translation>Right at the first try (%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>できた（こ）</source>
        <translation>Known (facts)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>100マス（びょう）</source>
        <translation>100 squares (seconds)</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>ふん</source>
        <translation>min</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>こ</source>
        <translation>facts</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>びょう</source>
        <translation>s</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1/%2</source>
        <translation>%1/%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>ひにち</source>
        <translation>Day</translation>
    </message>
</context>
<context>
    <name>DaysWindow</name>
    <message>
        <location filename="../src/drillwindow/DaysWindow.cpp" line="+132"/>
        <source>%1ふん</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1ぷん</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1月%2日</source>
        <translation>%1/%2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>きょう</source>
        <translation>today</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>れんしゅう %1もん %2</source>
        <translation>practised %1 problems %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>おやすみ</source>
        <translation>day off</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>よんでいます…</source>
        <translation>Reading…</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>がんばったひの カレンダー</source>
        <translation>Calendar of the days practised</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>日</source>
        <translation>Sun</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>月</source>
        <translation>Mon</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>火</source>
        <translation>Tue</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>水</source>
        <translation>Wed</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>木</source>
        <translation>Thu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>金</source>
        <translation>Fri</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>土</source>
        <translation>Sat</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>とじる</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+1"/>
        <source>%1 の がんばったひ</source>
        <translation>%1&apos;s days of practice</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1/%2</source>
        <translation>%1/%2</translation>
    </message>
</context>
<context>
    <name>DrillChoicePanel</name>
    <message>
        <location filename="../src/drill/DrillModes.cpp" line="+19"/>
        <source>□をもとめる</source>
        <translation>Find the □</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>こたえをもとめる</source>
        <translation>Find the product</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>わり算</source>
        <translation>Division</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>ばらばら</source>
        <translation>Shuffled</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>じゅんばん</source>
        <translation>In order</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ぎゃく</source>
        <translation>Reversed</translation>
    </message>
    <message>
        <location filename="../src/drillwindow/DrillChoicePanel.cpp" line="+50"/>
        <source>れんしゅうのえらびかた</source>
        <translation>What to practise</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>れんしゅうする段</source>
        <translation>Tables</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ぜんぶ</source>
        <translation>All</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1の段</source>
        <comment>a box of the tables to practise, three in a row</comment>
        <translation>%1×</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>もとめるもの</source>
        <translation>Find</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ならべかた</source>
        <translation>Order</translation>
    </message>
</context>
<context>
    <name>DrillWindow</name>
    <message>
        <location filename="../src/drillwindow/DrillWindow.cpp" line="+178"/>
        <source>%1題</source>
        <translation>%1</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>なまえ（20もじまで）</source>
        <translation>Name (up to 20 characters)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>なまえをつくる</source>
        <translation>New name</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>にがてれんしゅう</source>
        <translation>Practise weak facts</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>けんてい：%1 %2</source>
        <translation>Test: %1 %2</translation>
    </message>
    <message>
        <location filename="../src/drillwindow/ColumnFoot.cpp" line="+17"/>
        <source>やめる</source>
        <translation>Stop</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Esc でも やめられます</source>
        <translation>Esc stops too</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>のこりじかん</source>
        <translation>Time left</translation>
    </message>
    <message>
        <location line="-7"/>
        <location filename="../src/drillwindow/HundredGridWindow.cpp" line="+172"/>
        <source>C で けして、もういちど</source>
        <translation>Press C to clear, and try again</translation>
    </message>
    <message>
        <location filename="../src/drillwindow/DrillEnding.cpp" line="+30"/>
        <source>%1&#x3000;%2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>れんしゅうを やめました</source>
        <translation>The drill was stopped</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>%1日 つづけて れんしゅうしたね！</source>
        <translation>%1 days in a row of practice!</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 ごうかく</source>
        <translation>%1: passed</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 もういちど</source>
        <translation>%1: once more</translation>
    </message>
    <message>
        <location filename="../src/drillwindow/Accessibility.cpp" line="+100"/>
        <source>かける</source>
        <translation>times</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>は</source>
        <translation>is</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>わる</source>
        <translation>divided by</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>あまり</source>
        <translation>remainder</translation>
    </message>
    <message>
        <location filename="../src/drillwindow/DrillEnding.cpp" line="-14"/>
        <location filename="../src/drillwindow/WindowView.cpp" line="+109"/>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <location filename="../src/drillwindow/WindowView.cpp" line="+95"/>
        <source>%1 1回でせいかい&#x3000;%2 やりなおした</source>
        <translation>%1 right the first time  %2 answered again</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1回でせいかい、やりなおした</source>
        <translation>right the first time, answered again</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>、せいかい</source>
        <translation>, right the first time</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>、やりなおし</source>
        <translation>, answered again</translation>
    </message>
    <message>
        <location filename="../src/drillwindow/ReadingAloud.cpp" line="+22"/>
        <source>こえ</source>
        <translation>Voice</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>せいかいした 九九を こえで よみます</source>
        <translation>Reads each times-table fact aloud after a right answer</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>ja</source>
        <comment>the window&apos;s language code; the readings of 九九 (ににんがし) are shown and said only where it is ja</comment>
        <translation>en</translation>
    </message>
    <message>
        <location filename="../src/drillwindow/HundredGridOpening.cpp" line="+17"/>
        <source>100マス</source>
        <translation>100 squares</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>えらんだ段の 100マス計算を、タイムを はかって します</source>
        <translation>The chosen tables as a grid of 100 squares, against the clock</translation>
    </message>
</context>
<context>
    <name>FactMapWindow</name>
    <message>
        <location filename="../src/drillwindow/FactMapWindow.cpp" line="+48"/>
        <source>できた：さいごの３回、どれも１回で %1びょう いないに せいかい。にがて：さいごの３回に まちがいか %1びょう より おそい こたえ。</source>
        <translation>Known: right at the first try the last 3 times, each within %1 s. Weak: a slip or an answer slower than %1 s in the last 3.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>がんばったひ</source>
        <translation>Days of practice</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>きろくを書き出す…</source>
        <translation>Export record…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>せんせいに わたす…</source>
        <translation>For the teacher…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>なまえをかえる…</source>
        <translation>Rename…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>なまえをけす…</source>
        <translation>Remove name…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>とじる</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+1"/>
        <source>%1 の 九九マップ</source>
        <translation>%1&apos;s times-table map</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>なまえをかえる</source>
        <translation>Rename</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>あたらしい なまえ（20もじまで）</source>
        <translation>New name (up to 20 characters)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>なまえをけす</source>
        <translation>Remove name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>「%1」と その きろく（こたえ %2こ、九九マップ、けんていの はなまる）を ぜんぶ けします。もとには もどせません。けしますか？</source>
        <translation>This removes “%1” and the whole record (%2 answers, the times-table map, the test stamps). It cannot be undone. Remove?</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>きろくを書き出す</source>
        <translation>Export record</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+11"/>
        <source>CSV (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>せんせいに わたす</source>
        <translation>For the teacher</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>書き出しています…</source>
        <translation>Exporting…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>きろくを書き出しています…</source>
        <translation>Writing out the record…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>書き出しました：%1</source>
        <translation>Exported: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>書き出せませんでした：%1</source>
        <translation>Could not export: %1</translation>
    </message>
</context>
<context>
    <name>HundredGridBoard</name>
    <message>
        <location filename="../src/drillwindow/HundredGridBoard.cpp" line="+35"/>
        <source>100マス</source>
        <translation>100 squares</translation>
    </message>
</context>
<context>
    <name>HundredGridWindow</name>
    <message>
        <location filename="../src/drillwindow/HundredGridWindow.cpp" line="-135"/>
        <source>ひだりうえから じゅんに、こたえを うちこもう。
けすときは C、やめるときは Esc。</source>
        <translation>Fill in the squares in order from the top left.
C clears, Esc stops.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>もういちど</source>
        <translation>Again</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>100マス</source>
        <translation>100 squares</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>タイム</source>
        <translation>Time</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Enter でも はじめられます</source>
        <translation>Enter starts it too</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>クリア</source>
        <translation>Clear</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1.%2秒</source>
        <translation>%1.%2 s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1分 %2</source>
        <translation>%1 min %2</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>タイム %1</source>
        <translation>Time %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1回で せいかい %1マス
まちがい %2かい</source>
        <translation>Right at the first try: %1 squares
Mistakes: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+4"/>
        <source>おわり！</source>
        <translation>Done!</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>いちばん はやい %1</source>
        <translation>Best %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>さいきんの 5かい</source>
        <translation>The last five</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&#x3000;%1</source>
        <comment>one of the last five times, indented under their heading</comment>
        <translation>  %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>、</source>
        <comment>between the last five times as a screen reader says them</comment>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>KenteiWindow</name>
    <message>
        <location filename="../src/drillwindow/KenteiWindow.cpp" line="+43"/>
        <source>段</source>
        <translation>Table</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>ステップ</source>
        <translation>Step</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> びょう</source>
        <translation> s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>１もんの じかん</source>
        <translation>Time per problem</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>はじめる</source>
        <translation>Start</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>けっか</source>
        <translation>Result</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>PDFにほぞん…</source>
        <translation>Save as PDF…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>いんさつ</source>
        <translation>Print</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>とじる</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>%1 の 九九けんてい</source>
        <translation>%1&apos;s times tables test</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>けんていカード</source>
        <translation>Test card</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>はなまるは まだ ありません</source>
        <translation>No stamps yet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>はなまる：%1</source>
        <translation>Stamps: %1</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>九九けんてい-%1.pdf</source>
        <translation>times-tables-test-%1.pdf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>けんていカードを ほぞん</source>
        <translation>Save the test card</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PDF (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>ほぞんしています…</source>
        <translation>Saving…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ほぞんしました：%1</source>
        <translation>Saved: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ほぞんできませんでした：%1</source>
        <translation>Could not save: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+17"/>
        <source>いんさつできませんでした：%1</source>
        <translation>Could not print: %1</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>プリンターに送っています…</source>
        <translation>Sending to the printer…</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1：ごうかく！ はなまる！</source>
        <translation>%1: passed! A stamp!</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1：もういちど！</source>
        <translation>%1: try again!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>１回で できなかった：%1</source>
        <translation>Not right at the first try: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1びょうより かかった：%2</source>
        <translation>Slower than %1 s: %2</translation>
    </message>
</context>
<context>
    <name>KukuChoices</name>
    <message>
        <location filename="../src/sheetwindow/KukuChoices.cpp" line="+17"/>
        <source>九九のならべかた</source>
        <translation>Order of the facts</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>九九ひょうのこたえをかかない</source>
        <translation>Leave the chart&apos;s products blank</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>用紙</source>
        <translation>Paper</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>大きい用紙では、問題のあいだが広くなります</source>
        <translation>On larger paper the problems get more room between them</translation>
    </message>
</context>
<context>
    <name>PupilMapWindow</name>
    <message>
        <location filename="../src/classwindow/PupilMapWindow.cpp" line="+19"/>
        <source>ja</source>
        <comment>the window&apos;s language code; the readings of 九九 (ににんがし) are shown only where it is ja</comment>
        <translation>en</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+3"/>
        <source>%1 の 九九マップ</source>
        <translation>%1&apos;s times-table map</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>とじる</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>Recital</name>
    <message>
        <location filename="../src/drillwindow/Recital.cpp" line="+29"/>
        <source>きく</source>
        <translation>Listen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ゆっくり</source>
        <translation>Slowly</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>えらんだ段の 九九を じゅんに きかせます。スペースで とまる、Escで やめる</source>
        <translation>Recites the chosen tables in order. Space pauses, Esc stops</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>きく 九九の あいだを ながく あけます</source>
        <translation>Leaves a longer pause after each fact</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>とまっています。スペースで つづきます</source>
        <translation>Paused. Space goes on</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>つづきます</source>
        <translation>Going on</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>おわり</source>
        <translation>Finished</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>きくのを やめました</source>
        <translation>Stopped listening</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>%1 かける %2 は %3</source>
        <translation>%1 times %2 is %3</translation>
    </message>
</context>
<context>
    <name>RecordPanel</name>
    <message>
        <location filename="../src/drillwindow/DrillWindow.cpp" line="-98"/>
        <location filename="../src/drillwindow/RecordPanel.cpp" line="+25"/>
        <location line="+6"/>
        <source>だれがやる？</source>
        <translation>Who&apos;s playing?</translation>
    </message>
    <message>
        <location filename="../src/drillwindow/RecordPanel.cpp" line="+1"/>
        <source>九九マップ</source>
        <translation>Map</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>けんてい</source>
        <translation>Test</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>にがてれんしゅう</source>
        <translation>Practise weak facts</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>なまえなし</source>
        <translation>No name</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>なまえをつくる…</source>
        <translation>New name…</translation>
    </message>
</context>
<context>
    <name>Voice</name>
    <message>
        <location filename="../src/voice/Voice.cpp" line="+73"/>
        <source>こえを だす しくみ（スピーチサービス）が ないので、こえは でません</source>
        <translation>There is no speech service, so nothing is spoken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>にほんごの こえが ないので、こえは でません</source>
        <translation>There is no Japanese voice, so nothing is spoken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>おとが だせないので、こえは でません</source>
        <translation>Sound cannot be played, so nothing is spoken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>スクリーンリーダーが よみあげて いるので、こえは でません</source>
        <translation>A screen reader is reading aloud, so this voice stays quiet</translation>
    </message>
</context>
<context>
    <name>WorksheetWindow</name>
    <message>
        <location filename="../src/sheetwindow/SheetWindowActions.cpp" line="+46"/>
        <source> と </source>
        <translation> and </translation>
    </message>
    <message>
        <location line="+48"/>
        <source>フォルダーから…</source>
        <translation>From a folder…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>がっこうの サーバーから</source>
        <translation>From the school&apos;s server</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>クラスの フォルダーを えらぶ</source>
        <translation>Choose the class&apos;s folder</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>PDFに保存</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>つぎのファイルはもうあります。置きかえますか？</source>
        <translation>These files already exist. Replace them?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>置きかえる</source>
        <translation>Replace</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/sheetwindow/WorksheetWindow.cpp" line="+216"/>
        <source>やめる</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+33"/>
        <location line="+89"/>
        <source>やめました</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <location line="-78"/>
        <source>保存しています…</source>
        <translation>Saving…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>PDFを保存できませんでした。</source>
        <translation>The PDF could not be saved.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>保存しました：</source>
        <translation>Saved: </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>プリンターをしらべています…</source>
        <translation>Looking for printers…</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+4"/>
        <location line="+36"/>
        <location line="+6"/>
        <source>印刷できませんでした。</source>
        <translation>Could not print.</translation>
    </message>
    <message>
        <location line="-15"/>
        <source> こたえ</source>
        <translation> answers</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>プリンターに送っています…</source>
        <translation>Sending to the printer…</translation>
    </message>
    <message>
        <location filename="../src/sheetwindow/SheetPreview.cpp" line="+17"/>
        <source>段をえらんでください</source>
        <translation>Choose the tables</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>プレビュー</source>
        <translation>Preview</translation>
    </message>
    <message>
        <location filename="../src/sheetwindow/SheetWindowPreview.cpp" line="+39"/>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>、答えのプリントつき</source>
        <translation>, with an answer sheet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>、問題の番号 </source>
        <translation>, sheet number </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>、ほかに %1まい</source>
        <translation>, and %1 more</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>このプリントはつくれません：</source>
        <translation>This sheet cannot be made: </translation>
    </message>
    <message>
        <location filename="../src/sheetwindow/WorksheetWindow.cpp" line="-168"/>
        <source>Velmora&#x3000;プリントをつくる</source>
        <translation>Velmora – make worksheets</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>プリント</source>
        <translation>Worksheet</translation>
    </message>
    <message>
        <location filename="../src/sheetwindow/TableBoxes.cpp" line="+17"/>
        <source>段</source>
        <translation>Tables</translation>
    </message>
    <message>
        <location filename="../src/sheetwindow/WorksheetWindow.cpp" line="+76"/>
        <source>べつの問題</source>
        <translation>New problems</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>問題の番号</source>
        <translation>Sheet number</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>同じ番号なら同じ問題になります（0〜4294967295）</source>
        <translation>The same number gives the same problems (0 to 4294967295)</translation>
    </message>
    <message>
        <location filename="../src/sheetwindow/ChildChoice.cpp" line="+51"/>
        <source>だれのプリント</source>
        <translation>Whose sheet</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>きろくにある名前から、にがてプリントをつくる子をえらびます</source>
        <translation>Choose, from the names in the record, the child whose weak facts the sheet holds</translation>
    </message>
    <message>
        <location filename="../src/sheetwindow/WorksheetWindow.cpp" line="+10"/>
        <source>まい数</source>
        <translation>Sheets</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ちがう問題のプリントを、問題の番号から順につくります</source>
        <translation>Different sheets, numbered on from the sheet number</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>印刷…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>PDFに保存…</source>
        <translation>Save as PDF…</translation>
    </message>
    <message>
        <location filename="../src/sheetwindow/SheetWindowActions.cpp" line="-189"/>
        <source>クラス…</source>
        <translation>Class…</translation>
    </message>
    <message>
        <location filename="../src/sheetwindow/SheetWindowAccessibility.cpp" line="+79"/>
        <location filename="../src/sheetwindow/WorksheetWindow.cpp" line="+105"/>
        <source>%1の問題</source>
        <translation>Problems of %1</translation>
    </message>
    <message>
        <location filename="../src/sheetwindow/WorksheetWindow.cpp" line="+8"/>
        <source>1まいめ（番号 %1）。このあと %2まい、番号 %3 まで</source>
        <translation>Sheet 1 (number %1), then %2 more, up to number %3</translation>
    </message>
    <message>
        <location filename="../src/sheetwindow/ClassListRow.cpp" line="+13"/>
        <source>名簿…</source>
        <translation>Class list…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>名前を1行に1つ書いたテキストファイルから、1人に1まいずつつくります</source>
        <translation>From a text file with one name a line: one sheet for each child</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>名簿をはずす</source>
        <translation>Drop the class list</translation>
    </message>
    <message>
        <location filename="../src/sheetwindow/SheetWindowClassList.cpp" line="+17"/>
        <source>名簿をえらぶ</source>
        <translation>Choose a class list</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>名簿 (*.txt);;すべてのファイル (*)</source>
        <translation>Class lists (*.txt);;All files (*)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>名簿を読めませんでした。</source>
        <translation>The class list could not be read.</translation>
    </message>
    <message>
        <location filename="../src/sheetwindow/ClassListRow.cpp" line="+12"/>
        <source>%1（%2人）</source>
        <translation>%1 (%2 children)</translation>
    </message>
    <message>
        <location filename="../src/sheetwindow/SheetWindowClassList.cpp" line="+14"/>
        <source>名簿：%1人、1人に1まいずつ</source>
        <translation>Class list: %1 children, one sheet each</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>名簿をはずしました</source>
        <translation>The class list is dropped</translation>
    </message>
    <message>
        <location filename="../src/sheetwindow/WorksheetWindow.h" line="+153"/>
        <source>印刷がおわりました</source>
        <translation>Printing has finished</translation>
    </message>
    <message>
        <location filename="../src/sheetwindow/ChildChoice.cpp" line="-4"/>
        <source>クラスのフォルダー…</source>
        <translation>Class folder…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>子どもたちが「せんせいに わたす」でつくったファイルのフォルダーから、ひとりに1まいずつつくります</source>
        <translation>Makes a sheet for each pupil from a folder of the files the children wrote for their teacher</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>クラスのフォルダーをえらぶ</source>
        <translation>Choose the class folder</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>クラス：%1（読んでいます…）</source>
        <translation>Class: %1 (reading…)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>クラス：%1（%2人、ほか%3人はプリントなし）</source>
        <translation>Class: %1 (%2 pupils; %3 more without a sheet)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>クラス：%1（%2人）</source>
        <translation>Class: %1 (%2 pupils)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>クラスのフォルダーを読んでいます…</source>
        <translation>Reading the class folder…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>クラスのフォルダーを読めませんでした：%1</source>
        <translation>The class folder could not be read: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>このフォルダーには、にがてプリントをつくれる子のファイルがありません</source>
        <translation>No pupil in this folder has a record that makes a weak-facts sheet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>プリントをつくれる子が%1人います。いちどにつくれるのは%2人までです</source>
        <translation>%1 pupils have a sheet; at most %2 can be made at once</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>きろくを読んでいます…</source>
        <translation>Reading the record…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>きろくに、まだ名前がありません</source>
        <translation>The record holds no name yet</translation>
    </message>
    <message>
        <location line="-114"/>
        <location line="+118"/>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>velmora</name>
    <message>
        <location filename="../src/worksheets/PageGeometry.cpp" line="+83"/>
        <source>the worksheet grid needs rows, columns and glyphs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/worksheets/WorksheetPrinter.cpp" line="+52"/>
        <source>the worksheet has no columns to place problems in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/worksheets/SheetSteps.cpp" line="+17"/>
        <source>the record is still too small to tell what this child finds hard (fewer than 10 answers)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>nothing is hard for this child: every fact answered is known</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>choose at least one table from 1 to 9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/commandline/CommandOptions.cpp" line="+123"/>
        <source>Lays out a one-page worksheet, and its answer sheet when asked, without opening the window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Presets:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Without arguments velmora opens its window (F11 shows it full screen, Esc leaves); with
--fullscreen, full screen; with --worksheets, the worksheet window; with --class FOLDER,
the class window of the pupils&apos; files in FOLDER; with --class server, the class on the
school&apos;s server (a folder named server is ./server).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>unknown option %1; options start with two dashes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>unexpected argument %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>unknown option --%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--%1 is given twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--%1 takes no value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--%1 needs a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/commandline/WorksheetRequest.cpp" line="+134"/>
        <source>say which worksheet with --worksheet PRESET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>unknown worksheet &quot;%1&quot;; choose %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/commandline/CommandOptions.cpp" line="-147"/>
        <source>PRESET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>only these tables, 1 to 9, with one of %1; the sheet holds as many problems, in rounds of the chosen facts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>with kuku: each table in order (rising, the default), backwards (falling), or shuffled rounds of the chosen facts (shuffled), as the drill orders them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>with kuku-chart: leave the products empty for a child to fill in; the answer sheet is the full chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the paper the sheet is laid out for (A4 unless given)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>also print the answer sheet, as a second job</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>leave out the name field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FILE.pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>write PDFs instead of printing; the answer sheet goes to FILE-answers.pdf; --output - writes one sheet to standard output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+5"/>
        <location line="+10"/>
        <source>NAME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-15"/>
        <source>print on this printer instead of the default one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the same N gives the same sheet again; printed on the sheet as its number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a class set: N different sheets (1 to 50) from the numbers seed, seed + 1, ...; one PDF or print job of N pages, and one of their N answer sheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>with weak: the child whose weak facts the sheet holds, a name in the record; the record is only read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>FOLDER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>with weak: a class set, one sheet for each pupil with a record file in FOLDER (written by --export-record, or a record&apos;s CSV), of that pupil&apos;s weak facts, by name or in the order of --names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+54"/>
        <source>FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-53"/>
        <source>a class set from a class list: one sheet for each name of FILE (UTF-8 text, a name a line, at most 50), the name printed on the sheet and its answer sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>with --output FILE only: write this child&apos;s record, from the record on this computer (only read), as a file for the teacher&apos;s class folder; --output - writes it to standard output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+51"/>
        <source>usage: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>       %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Options:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/commandline/WorksheetRequest.cpp" line="+5"/>
        <source>--tables goes with %1 only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--tables takes tables from 1 to 9 separated by commas, like 2,5,7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--child goes with %1 only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-55"/>
        <source>--export-record goes with --output only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-55"/>
        <source>--order goes with %1 only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--order takes %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--blank goes with %1 only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 has no answer sheet: each card&apos;s answer is on its back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--paper takes %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+37"/>
        <source>--export-record needs a child&apos;s name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--export-record needs the file to write with --output FILE (- for standard output)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+50"/>
        <source>--class goes with --worksheet %1 only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--child and --class cannot be used together; a class folder makes a sheet for each pupil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--class needs a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--sheets does not go with --class, which makes a sheet for each pupil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is one child&apos;s sheet: name the child with --child NAME, or a class&apos;s folder with --class FOLDER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--child needs a child&apos;s name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--names does not go with %1, which is one child&apos;s sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--output and --printer cannot be used together</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--output needs a file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--output - writes one sheet to standard output; --answers needs a file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--printer needs a printer&apos;s name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--seed takes a whole number from 0 to 4294967295</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--sheets takes a number of sheets from 1 to 50</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--sheets and --names cannot be used together; a class list makes a sheet for each name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--names needs a file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/commandline/WorksheetCommand.cpp" line="+59"/>
        <source>no printer is installed; write a PDF with --output FILE.pdf instead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>there is no default printer; name one with --printer (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>there is no %1 in the record; it holds no name yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>there is no %1 in the record; the names in it: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+48"/>
        <source>%1 is on the class list but has no record in %2; left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>no pupil in %1 gets a sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 pupils in %2 get a sheet, more than the 50 of a class set; choose at most 50 of them with --names FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source>cannot write to standard output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+59"/>
        <source>the faces for worksheets are missing; install %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-71"/>
        <source>standard output is closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>standard output is a terminal; redirect it to a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+92"/>
        <source>wrote %1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-62"/>
        <location line="+64"/>
        <source>wrote %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/drill/ControlRoles.h" line="+16"/>
        <source>１回で正解した数&#x3000;</source>
        <translation>Right first time </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>まちがった回数&#x3000;</source>
        <translation>Mistakes </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>１発正解の割合&#x3000;</source>
        <translation>First-try rate </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>分</source>
        <translation>min</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/records/RecordCsv.cpp" line="+104"/>
        <source>秒</source>
        <translation>s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>問題の番号</source>
        <translation>Sheet number</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../src/worksheets/WorksheetSetup.h" line="+26"/>
        <source>クリア</source>
        <translation>Clear</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ＯＫ!</source>
        <translation>OK!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ちがうよ</source>
        <translation>Try again</translation>
    </message>
    <message>
        <location filename="../src/drill/DrillLengths.h" line="+25"/>
        <source>１０題</source>
        <translation>10</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>２０題</source>
        <translation>20</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>５０題</source>
        <translation>50</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>１００題</source>
        <translation>100</translation>
    </message>
    <message>
        <location filename="../src/drillwindow/WindowLayout.cpp" line="+78"/>
        <source>キーボードの数字キーからも入力できます。消すときはＣのキーです。</source>
        <translation>You can also type the digits on the keyboard. C takes one back.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>れんしゅうはじめ</source>
        <translation>Start</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>問題数</source>
        <translation>Problems</translation>
    </message>
    <message>
        <location filename="../src/classwindow/ClassWindowChart.cpp" line="-14"/>
        <location filename="../src/drillwindow/KenteiWindow.cpp" line="-28"/>
        <location filename="../src/sheetwindow/SheetWindowActions.cpp" line="+150"/>
        <source>no printer is installed; save a PDF instead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/worksheets/HundredGridSheet.cpp" line="+83"/>
        <source>&#x3000;&#x3000;月&#x3000;&#x3000;日</source>
        <translation>Date:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&#x3000;&#x3000;分&#x3000;&#x3000;秒</source>
        <translation>Time:&#x3000;&#x3000;min&#x3000;&#x3000;s</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&#x3000;&#x3000;&#x3000;／100</source>
        <translation>Score:&#x3000;&#x3000;／100</translation>
    </message>
    <message>
        <location filename="../src/classwindow/KenteiChart.cpp" line="+17"/>
        <location filename="../src/worksheets/KenteiCard.cpp" line="+21"/>
        <source>１の段</source>
        <translation>Table 1</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../src/worksheets/KenteiCard.cpp" line="+0"/>
        <source>２の段</source>
        <translation>Table 2</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../src/worksheets/KenteiCard.cpp" line="+0"/>
        <source>３の段</source>
        <translation>Table 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/worksheets/KenteiCard.cpp" line="+1"/>
        <source>４の段</source>
        <translation>Table 4</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../src/worksheets/KenteiCard.cpp" line="+0"/>
        <source>５の段</source>
        <translation>Table 5</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../src/worksheets/KenteiCard.cpp" line="+0"/>
        <source>６の段</source>
        <translation>Table 6</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/worksheets/KenteiCard.cpp" line="+1"/>
        <source>７の段</source>
        <translation>Table 7</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../src/worksheets/KenteiCard.cpp" line="+0"/>
        <source>８の段</source>
        <translation>Table 8</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../src/worksheets/KenteiCard.cpp" line="+0"/>
        <source>９の段</source>
        <translation>Table 9</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>九九検定表</source>
        <translation>Times Tables Test chart</translation>
    </message>
    <message>
        <location filename="../src/worksheets/KenteiCard.cpp" line="+122"/>
        <source>九九けんてい</source>
        <translation>Times Tables Test</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>ぜんぶ １回で はやく こたえられたら、はなまるが もらえるよ</source>
        <translation>All nine right at the first try, in time: a flower stamp!</translation>
    </message>
    <message>
        <location filename="../src/records/RecordCsv.cpp" line="-77"/>
        <location line="+68"/>
        <source>かける数</source>
        <translation>Multiplier</translation>
    </message>
    <message>
        <location line="-67"/>
        <source>わり算の答え</source>
        <translation>Quotient</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>じゅんばん</source>
        <translation>In order</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>ぎゃく</source>
        <translation>Reversed</translation>
    </message>
    <message>
        <location filename="../src/classwindow/KenteiChart.cpp" line="+20"/>
        <location filename="../src/records/RecordCsv.cpp" line="+63"/>
        <location filename="../src/worksheets/KenteiCard.cpp" line="+1"/>
        <source>なまえ</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../src/records/RecordCsv.cpp" line="+1"/>
        <source>日時</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>段</source>
        <translation>Table</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>九九</source>
        <translation>Fact</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>もとめるもの</source>
        <translation>Found</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ならべかた</source>
        <translation>Order</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1回で正解</source>
        <translation>Right at the first try</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>まちがえた答え</source>
        <translation>Wrong answers</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>しゅるい</source>
        <translation>Kind</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>さいごまで</source>
        <translation>Finished</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>きろく</source>
        <translation>record</translation>
    </message>
    <message>
        <location filename="../src/worksheets/WorksheetSetup.h" line="-3"/>
        <source>全部</source>
        <translation>All</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>名前欄</source>
        <translation>Name field</translation>
    </message>
    <message>
        <location filename="../src/records/RecordCsv.cpp" line="-162"/>
        <location filename="../src/worksheets/WorksheetSetup.h" line="+1"/>
        <source>答え</source>
        <translation>Answers</translation>
    </message>
    <message>
        <location filename="../src/worksheets/SheetJob.cpp" line="+14"/>
        <source>1〜9の段</source>
        <translation>tables 1 to 9</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>・</source>
        <translation>, </translation>
    </message>
    <message>
        <location filename="../src/records/DrillPart.cpp" line="+15"/>
        <location filename="../src/records/RecordCsv.cpp" line="+78"/>
        <source>れんしゅう</source>
        <translation>Drill</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>にがてれんしゅう</source>
        <translation>Weak facts drill</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>けんてい</source>
        <translation>Check</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>きく</source>
        <translation>Listen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>100マス</source>
        <translation>100 squares</translation>
    </message>
    <message>
        <location line="+46"/>
        <location filename="../src/worksheets/SheetJob.cpp" line="+6"/>
        <source>%1の段</source>
        <translation>tables %1</translation>
    </message>
    <message>
        <location filename="../src/classwindow/KenteiChart.cpp" line="-18"/>
        <location filename="../src/worksheets/SheetJob.cpp" line="+11"/>
        <source>&#x3000;</source>
        <translation> </translation>
    </message>
    <message>
        <location filename="../src/worksheets/SheetKind.h" line="+45"/>
        <source>かけ算九九逆８１題</source>
        <translation>81 times-table facts</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the 81 multiplications 1 x 1 to 9 x 9, one factor blank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+13"/>
        <source>かけ算</source>
        <translation>Multiplication</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>１〜９の段の81題</source>
        <translation>The 81 facts of the tables 1 to 9</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>余りのないわり算９０題</source>
        <translation>90 exact divisions</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>90 divisions without remainder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+13"/>
        <source>わり算</source>
        <translation>Division</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>１〜９でわる、余りのない90題</source>
        <translation>90 divisions by 1 to 9, no remainder</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>余りのあるわり算１００題</source>
        <translation>100 divisions with remainder</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>100 divisions with a remainder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>あまりのあるわり算</source>
        <translation>Division with remainder</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>１〜９でわる、余りのある100題</source>
        <translation>100 divisions by 1 to 9 with a remainder</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>難しいのだけ１００題</source>
        <translation>100 hard divisions</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the 100 hard divisions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>むずかしいわり算</source>
        <translation>Hard division</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>くり下がりのある難しいわり算100題</source>
        <translation>100 hard divisions that need borrowing</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>えらんだ段のかけ算</source>
        <translation>Chosen times tables</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the chosen tables, one factor blank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>えらんだ段のわり算</source>
        <translation>Division by chosen tables</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>divisions by the chosen tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+1"/>
        <source>100マス計算</source>
        <translation>100-square grid</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>100マス計算: a 10 x 10 grid of products against the clock</source>
        <translation>100-square grid: a 10 x 10 grid of products against the clock</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+1"/>
        <source>にがてプリント</source>
        <translation>Weak facts</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>one child&apos;s weak facts three times each, then the unsure and the other facts of the child&apos;s tables, up to 81 problems, from the record (with --child NAME; with --class FOLDER, a sheet for each pupil of a class)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>きろくで、にがてな九九を3回ずつ、あやふやな九九とほかの九九をそのあとに（81題まで）</source>
        <translation>The child&apos;s weak facts from the record three times each, then the unsure and the other facts (up to 81 problems)</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+1"/>
        <source>九九プリント</source>
        <translation>Times-table facts</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>the facts of the chosen tables as 2 x 3 = [ ], a column of nine for each table in order (--order rising or falling) or in shuffled rounds (--order shuffled)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+1"/>
        <source>九九ひょう</source>
        <translation>Times-table chart</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>the 9 x 9 chart for the wall, each fact with its product and its reading, on the whole paper; with --blank the products are left for a child to fill in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>１〜９の段の81のしきと、こたえと、よみかた</source>
        <translation>the 81 facts of the tables 1 to 9 with their products and readings</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>九九カード</source>
        <translation>Times-table cards</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>cards to cut out for the chosen tables: the fact on the front, the product and its reading on the back; print two-sided, flipped on the long edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/worksheets/WorksheetPrinter.cpp" line="+16"/>
        <source>名前（</source>
        <translation>Name (</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>）</source>
        <translation>)</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>／</source>
        <translation>/</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>番号 </source>
        <translation>No. </translation>
    </message>
    <message>
        <location filename="../src/worksheets/SheetJob.cpp" line="+15"/>
        <location filename="../src/worksheets/WorksheetPrinter.cpp" line="+11"/>
        <source>こたえ</source>
        <translation>Answers</translation>
    </message>
    <message>
        <location filename="../src/output/OutputFailure.h" line="+23"/>
        <location filename="../src/output/SafeFiles.cpp" line="+48"/>
        <source>cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/output/PdfOutput.cpp" line="+68"/>
        <location line="+35"/>
        <location filename="../src/output/SafeFiles.cpp" line="+19"/>
        <source>%1 is a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-31"/>
        <location filename="../src/output/SafeFiles.cpp" line="+4"/>
        <source>%1 is not a regular file; it is left as it is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>cannot replace %1: it belongs to another user in a shared folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+8"/>
        <source>the folder %1 does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cannot write to the folder %1: it must be readable as well as writable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+18"/>
        <location filename="../src/output/PdfOutputCommit.cpp" line="+62"/>
        <source>cannot write to the folder %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-7"/>
        <source>%1 and %2 are the same file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/output/PdfOutputCommit.cpp" line="-25"/>
        <source>the PDF for %1 was not made in full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>cannot write to standard output: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+39"/>
        <source>cannot replace %1: its access list could not be copied (%2); it is left as it is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cannot replace %1: its extended attribute %2 could not be copied (%3); it is left as it is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+55"/>
        <source>cannot write %1: another program keeps writing in its folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/output/PrintService.cpp" line="+80"/>
        <source>the print service&apos;s library is missing; install libcups2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the print service (CUPS) is not running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+178"/>
        <source>the print service (CUPS) does not answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <source>sent the worksheet to %1 as job %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sent the answer sheet to %1 as job %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>; it waits: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>; whether it prints is not known: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/worksheets/qt/QtPrintCanvas.cpp" line="+50"/>
        <source>there is no printer named &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+104"/>
        <source>no printer is installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+9"/>
        <location line="+18"/>
        <location line="+109"/>
        <source>cannot draw the sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-93"/>
        <source>cannot print on &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>cannot finish the sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+41"/>
        <source>the printer &quot;%1&quot; prints on one side only: each page of backs comes out on a sheet of its own; put it back in turned over on the long edge, or glue the backs on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the printer &quot;%1&quot; is gone: its queue was removed while the sheets were sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the printer &quot;%1&quot; did not print job %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the printer &quot;%1&quot; took the worksheet as job %2 but not the answer sheet: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the printer &quot;%1&quot; did not take the sheet: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/drill/DrillEnd.cpp" line="+23"/>
        <source>ぜんぶ１回でできたね！</source>
        <translation>All right the first time!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>よくできたね！</source>
        <translation>Well done!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>がんばったね！</source>
        <translation>Good effort!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>さいごまでできたね！</source>
        <translation>You made it to the end!</translation>
    </message>
    <message>
        <location filename="../src/qtsupport/Translations.h" line="+58"/>
        <source>%1の段</source>
        <comment>one table</comment>
        <translation>Table %1</translation>
    </message>
    <message>
        <location filename="../src/records/store/RecordStore.cpp" line="+47"/>
        <source>ディスクがいっぱいです</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>ファイルに書きこめません</source>
        <translation>the file cannot be written</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ディスクに書けません</source>
        <translation>the disk cannot be written</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ほかのウィンドウが つかっています</source>
        <translation>another window is using it</translation>
    </message>
    <message>
        <location line="+146"/>
        <source>きろくは のこせません（%1）</source>
        <translation>The record cannot be kept (%1)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>フォルダーに書けません</source>
        <translation>the folder cannot be written</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>ふつうのファイルではありません（%1）</source>
        <translation>not a regular file (%1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>となりの %1 は ほかのデータベースのものです。どちらも そのままにします</source>
        <translation>the %1 beside it belongs to another database; both are left as they are</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>きろくは あたらしい Velmora でつくられたので、このままにして、こんどは のこしません</source>
        <translation>The record was made by a newer Velmora; it is left as it is and not kept this time</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>きろくは ほかのウィンドウが つかっているので、こんどは のこせません</source>
        <translation>Another window is using the record, so this time it is not kept</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>読めないきろくは %1 にうつしました</source>
        <translation>the record could not be read; it was moved to %1</translation>
    </message>
    <message>
        <location filename="../src/records/store/RecordNames.cpp" line="+37"/>
        <source>なまえは 1〜20文字で、とくべつな文字なしで書いてください</source>
        <translation>A name is 1 to 20 characters, without special characters.</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>「%1」は もうあります</source>
        <translation>“%1” is there already.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>「%1」の きろくは ありません</source>
        <translation>There is no record for “%1”.</translation>
    </message>
    <message>
        <location filename="../src/worksheets/ClassList.cpp" line="+44"/>
        <source>a name in the class list is longer than 20 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-9"/>
        <source>this is not a class list: a class list is UTF-8 text, a name a line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>a name in the class list holds a control character or an invisible one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the class list has more than 50 names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the class list has no names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+6"/>
        <source>the class list cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the class list is longer than 16 KiB; it holds at most 50 names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/output/PrinterReasons.cpp" line="+20"/>
        <source>the printer is paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the printer is stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the printer is out of paper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the printer needs paper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>paper is jammed in the printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the printer is out of toner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the printer&apos;s toner is low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the printer is out of ink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the printer&apos;s ink is low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the printer is offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>connecting to the printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>a cover of the printer is open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a paper tray is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the output tray is full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the job is held</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+25"/>
        <source>, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/records/Kentei.h" line="+33"/>
        <location filename="../src/worksheets/KenteiCard.cpp" line="-126"/>
        <source>上がり</source>
        <translation>Up</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/worksheets/KenteiCard.cpp" line="+0"/>
        <source>下がり</source>
        <translation>Down</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/records/RecordCsv.cpp" line="-77"/>
        <location filename="../src/worksheets/KenteiCard.cpp" line="+1"/>
        <source>ばらばら</source>
        <translation>Shuffled</translation>
    </message>
    <message>
        <location filename="../src/worksheets/qt/ChildrenOfRecord.cpp" line="+27"/>
        <source>there is no record yet (%1); it starts when a child with a name does the drill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 cannot be read as a record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/records/FactMap.h" line="+37"/>
        <source>もうすこし</source>
        <translation>Not sure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>にがて</source>
        <translation>Weak</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>できた</source>
        <translation>Known</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>まだ</source>
        <translation>Not yet</translation>
    </message>
    <message>
        <location filename="../src/records/MapChange.cpp" line="+36"/>
        <source>にがてが %1つ へったよ</source>
        <translation>%1 weak facts fewer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>できたが %1つ ふえたよ</source>
        <translation>%1 more facts learnt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <location line="+2"/>
        <source> ほか %1つ</source>
        <translation> and %1 more</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 が にがて</source>
        <translation>%1 now weak</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>九九マップは そのままだよ</source>
        <translation>The map stays as it was</translation>
    </message>
    <message>
        <location filename="../src/records/store/RecordFile.cpp" line="+34"/>
        <source>シンボリックリンク</source>
        <translation>a symbolic link</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>フォルダー</source>
        <translation>a folder</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>名前つきパイプ</source>
        <translation>a named pipe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ソケット</source>
        <translation>a socket</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>デバイス</source>
        <translation>a device</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ふつうでないファイル</source>
        <translation>a special file</translation>
    </message>
    <message>
        <location filename="../src/records/store/RecordStore.cpp" line="-97"/>
        <source>この子の きろくは もうありません</source>
        <translation>this child&apos;s record is gone</translation>
    </message>
    <message>
        <location filename="../src/records/ClassFolder.cpp" line="+35"/>
        <source>this folder cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>more files than a class folder is read for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+25"/>
        <source>a link that leads nowhere or round in a loop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-20"/>
        <source>a link to a folder is not followed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a folder too deep in the class folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>this is not a pupil&apos;s record (not a .csv file)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+4"/>
        <location line="+13"/>
        <source>this file cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-11"/>
        <source>this is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>this file is larger than a pupil&apos;s record can be (64 MiB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <source>this is not a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>this folder does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/records/ClassRecord.cpp" line="+129"/>
        <location line="+5"/>
        <location line="+5"/>
        <location line="+20"/>
        <source>this is not a pupil&apos;s record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-27"/>
        <source>a pupil&apos;s record of a later version of Velmora; update Velmora to read it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+40"/>
        <source>a line of the file is cut short or does not read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>a name in the file is no name (empty, too long, or with a control or invisible character)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/classwindow/KenteiChartPdf.h" line="+22"/>
        <source>A4 よこ</source>
        <translation>A4 landscape</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>B4 よこ</source>
        <translation>B4 landscape</translation>
    </message>
    <message>
        <location filename="../src/records/PupilFile.cpp" line="+47"/>
        <source>せんせいへ</source>
        <translation>for-teacher</translation>
    </message>
    <message>
        <location filename="../src/records/store/RecordServer.h" line="+31"/>
        <source>サーバーにつながりません。この パソコンに のこしています</source>
        <translation>The school&apos;s server cannot be reached. The answers are kept on this computer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>サーバーに つながりません</source>
        <translation>the school&apos;s server cannot be reached</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>サーバーの きろくの かたちが ちがいます。この パソコンに のこしています</source>
        <translation>The school&apos;s server keeps its records in another version. The answers are kept on this computer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>サーバーの きろくの かたちが ちがいます</source>
        <translation>the school&apos;s server keeps its records in another version</translation>
    </message>
    <message>
        <location filename="../src/records/store/ServerClass.cpp" line="+100"/>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>サーバーが きめられていません（/etc/xdg/velmora/velmora.conf）</source>
        <translation>no school server is named (/etc/xdg/velmora/velmora.conf)</translation>
    </message>
    <message>
        <location filename="../src/records/store/ServerSetting.cpp" line="+72"/>
        <source>サーバーの せっていは keyword=value の かたちで かいてください（URI は つかえません）</source>
        <translation>The server setting must be written as keyword=value (a URI cannot be used)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>サーバーの せっていが よめません（= の ない ことばが あります）</source>
        <translation>The server setting cannot be read (a word has no =)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>サーバーの せっていが よめません（&apos; が とじていません）</source>
        <translation>The server setting cannot be read (a &apos; is not closed)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>サーバーの せっていに password は かけません。パスワードは サーバーの しくみ（~/.pgpass など）に まかせます</source>
        <translation>The server setting may not hold a password: the server&apos;s own sign-in (~/.pgpass and the like) keeps it</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>サーバーの せっていに ; は つかえません</source>
        <translation>The server setting cannot hold a ;</translation>
    </message>
</context>
</TS>
