<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>ChildRecord</name>
    <message>
        <location filename="../src/drillwindow/ChildRecord.cpp" line="+22"/>
        <source>きろくを のこせませんでした（%1）。れんしゅうは つづけられます</source>
        <translation>きろくを のこせませんでした（%1）。れんしゅうは つづけられます</translation>
    </message>
    <message>
        <location filename="../src/drillwindow/ChildRecordNames.cpp" line="+266"/>
        <source>はなまるを のこせませんでした（%1）</source>
        <translation type="unfinished">はなまるを のこせませんでした（%1）</translation>
    </message>
</context>
<context>
    <name>ClassWindow</name>
    <message>
        <location filename="../src/classwindow/ClassWindow.cpp" line="+32"/>
        <source>がっこうの サーバー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+12"/>
        <source>クラス：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>よみこみ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>やめる</source>
        <translation type="unfinished">やめる</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../src/classwindow/ClassWindowPages.cpp" line="+77"/>
        <source>せいと</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/classwindow/ClassWindowPages.cpp" line="+30"/>
        <source>クラスマップ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/classwindow/ClassWindowPages.cpp" line="+19"/>
        <source>九九検定表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <source>よんでいます…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>よんでいます… %1 / %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>サーバーを よめませんでした：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>フォルダーを よめませんでした：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>とちゅうで やめました：%1人（よめなかったファイル %2）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1人（よめなかったファイル %2）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/classwindow/ClassWindowChart.cpp" line="+23"/>
        <source>九九検定表-%1.pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>九九検定表を PDFに保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PDF (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>ほぞんしています…</source>
        <translation type="unfinished">ほぞんしています…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ほぞんしました：%1</source>
        <translation type="unfinished">ほぞんしました：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ほぞんできませんでした：%1</source>
        <translation type="unfinished">ほぞんできませんでした：%1</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+10"/>
        <location line="+18"/>
        <source>印刷できませんでした：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-25"/>
        <source>プリンターを さがしています…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>印刷</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>プリンター：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>プリンターに送っています…</source>
        <translation type="unfinished">プリンターに送っています…</translation>
    </message>
    <message>
        <location filename="../src/classwindow/ClassWindowPages.cpp" line="-89"/>
        <source>なまえ</source>
        <translation type="unfinished">なまえ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>こたえ</source>
        <translation type="unfinished">こたえ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>さいごに れんしゅうした日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>にがて</source>
        <translation type="unfinished">にがて</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>できた</source>
        <translation type="unfinished">できた</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>けんてい</source>
        <translation type="unfinished">けんてい</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ファイル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%1人</source>
        <translation type="unfinished">%1人</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+4"/>
        <source>よめなかったファイル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>にがての人の わりあい：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>ますの数字は その九九が にがての人の数。ほかの人数は ますに マウスを のせると でます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <source>かみ：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>PDFに保存…</source>
        <translation type="unfinished">PDFに保存…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>印刷…</source>
        <translation type="unfinished">印刷…</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>%1（%2行め）：%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1：%2</source>
        <translation type="unfinished">%1：%2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>よめなかったファイル：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+39"/>
        <source>まだ</source>
        <translation type="unfinished">まだ</translation>
    </message>
</context>
<context>
    <name>DaysChart</name>
    <message>
        <location filename="../src/drillwindow/DaysChart.cpp" line="+89"/>
        <source>まいにちの れんしゅうの グラフ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1月%2日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>１回で せいかい %1% できた %2こ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>100マス %1びょう</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>、</source>
        <translation type="unfinished">、</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>れんしゅうした じかん（ふん）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>１回で せいかい（%）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>できた（こ）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>100マス（びょう）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+59"/>
        <source>ふん</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>こ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>びょう</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1/%2</source>
        <translation type="unfinished">%1/%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>ひにち</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DaysWindow</name>
    <message>
        <location filename="../src/drillwindow/DaysWindow.cpp" line="+132"/>
        <source>%1ふん</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1ぷん</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1月%2日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>きょう</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>れんしゅう %1もん %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>おやすみ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>よんでいます…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>がんばったひの カレンダー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>月</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>火</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>水</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>木</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>金</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>土</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>とじる</source>
        <translation type="unfinished">とじる</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+1"/>
        <source>%1 の がんばったひ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1/%2</source>
        <translation type="unfinished">%1/%2</translation>
    </message>
</context>
<context>
    <name>DrillChoicePanel</name>
    <message>
        <location filename="../src/drill/DrillModes.cpp" line="+19"/>
        <source>□をもとめる</source>
        <translation>□をもとめる</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>こたえをもとめる</source>
        <translation>こたえをもとめる</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>わり算</source>
        <translation>わり算</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>ばらばら</source>
        <translation>ばらばら</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>じゅんばん</source>
        <translation>じゅんばん</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ぎゃく</source>
        <translation>ぎゃく</translation>
    </message>
    <message>
        <location filename="../src/drillwindow/DrillChoicePanel.cpp" line="+50"/>
        <source>れんしゅうのえらびかた</source>
        <translation>れんしゅうのえらびかた</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>れんしゅうする段</source>
        <translation>れんしゅうする段</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ぜんぶ</source>
        <translation>ぜんぶ</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1の段</source>
        <comment>a box of the tables to practise, three in a row</comment>
        <translation>%1の段</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>もとめるもの</source>
        <translation>もとめるもの</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ならべかた</source>
        <translation>ならべかた</translation>
    </message>
</context>
<context>
    <name>DrillWindow</name>
    <message>
        <location filename="../src/drillwindow/DrillWindow.cpp" line="+178"/>
        <source>%1題</source>
        <translation>%1題</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>なまえ（20もじまで）</source>
        <translation>なまえ（20もじまで）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>なまえをつくる</source>
        <translation>なまえをつくる</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>にがてれんしゅう</source>
        <translation>にがてれんしゅう</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>けんてい：%1 %2</source>
        <translation>けんてい：%1 %2</translation>
    </message>
    <message>
        <location filename="../src/drillwindow/ColumnFoot.cpp" line="+17"/>
        <source>やめる</source>
        <translation type="unfinished">やめる</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Esc でも やめられます</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>のこりじかん</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-7"/>
        <location filename="../src/drillwindow/HundredGridWindow.cpp" line="+172"/>
        <source>C で けして、もういちど</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/drillwindow/DrillEnding.cpp" line="+30"/>
        <source>%1&#x3000;%2</source>
        <translation type="unfinished">%1&#x3000;%2</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>れんしゅうを やめました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+66"/>
        <source>%1日 つづけて れんしゅうしたね！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 ごうかく</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 もういちど</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/drillwindow/Accessibility.cpp" line="+100"/>
        <source>かける</source>
        <translation>かける</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>は</source>
        <translation>は</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>わる</source>
        <translation>わる</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>あまり</source>
        <translation>あまり</translation>
    </message>
    <message>
        <location filename="../src/drillwindow/DrillEnding.cpp" line="-14"/>
        <location filename="../src/drillwindow/WindowView.cpp" line="+109"/>
        <source>、</source>
        <translation>、</translation>
    </message>
    <message>
        <location filename="../src/drillwindow/WindowView.cpp" line="+95"/>
        <source>%1 1回でせいかい&#x3000;%2 やりなおした</source>
        <translation>%1 1回でせいかい&#x3000;%2 やりなおした</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1回でせいかい、やりなおした</source>
        <translation>1回でせいかい、やりなおした</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>、せいかい</source>
        <translation>、せいかい</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>、やりなおし</source>
        <translation>、やりなおし</translation>
    </message>
    <message>
        <location filename="../src/drillwindow/ReadingAloud.cpp" line="+22"/>
        <source>こえ</source>
        <translation>こえ</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>せいかいした 九九を こえで よみます</source>
        <translation>せいかいした 九九を こえで よみます</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>ja</source>
        <comment>the window&apos;s language code; the readings of 九九 (ににんがし) are shown and said only where it is ja</comment>
        <translation>ja</translation>
    </message>
    <message>
        <location filename="../src/drillwindow/HundredGridOpening.cpp" line="+17"/>
        <source>100マス</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>えらんだ段の 100マス計算を、タイムを はかって します</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FactMapWindow</name>
    <message>
        <location filename="../src/drillwindow/FactMapWindow.cpp" line="+48"/>
        <source>できた：さいごの３回、どれも１回で %1びょう いないに せいかい。にがて：さいごの３回に まちがいか %1びょう より おそい こたえ。</source>
        <translation>できた：さいごの３回、どれも１回で %1びょう いないに せいかい。にがて：さいごの３回に まちがいか %1びょう より おそい こたえ。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>がんばったひ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>きろくを書き出す…</source>
        <translation>きろくを書き出す…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>せんせいに わたす…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>なまえをかえる…</source>
        <translation>なまえをかえる…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>なまえをけす…</source>
        <translation>なまえをけす…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>とじる</source>
        <translation>とじる</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+1"/>
        <source>%1 の 九九マップ</source>
        <translation>%1 の 九九マップ</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>なまえをかえる</source>
        <translation>なまえをかえる</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>あたらしい なまえ（20もじまで）</source>
        <translation>あたらしい なまえ（20もじまで）</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>なまえをけす</source>
        <translation>なまえをけす</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>「%1」と その きろく（こたえ %2こ、九九マップ、けんていの はなまる）を ぜんぶ けします。もとには もどせません。けしますか？</source>
        <translation>「%1」と その きろく（こたえ %2こ、九九マップ、けんていの はなまる）を ぜんぶ けします。もとには もどせません。けしますか？</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>きろくを書き出す</source>
        <translation>きろくを書き出す</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+27"/>
        <source>書き出しています…</source>
        <translation>書き出しています…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>きろくを書き出しています…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>書き出しました：%1</source>
        <translation>書き出しました：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>書き出せませんでした：%1</source>
        <translation>書き出せませんでした：%1</translation>
    </message>
</context>
<context>
    <name>HundredGridBoard</name>
    <message>
        <location filename="../src/drillwindow/HundredGridBoard.cpp" line="+35"/>
        <source>100マス</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HundredGridWindow</name>
    <message>
        <location filename="../src/drillwindow/HundredGridWindow.cpp" line="-135"/>
        <source>ひだりうえから じゅんに、こたえを うちこもう。
けすときは C、やめるときは Esc。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>もういちど</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>100マス</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>タイム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Enter でも はじめられます</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+25"/>
        <source>クリア</source>
        <translation type="unfinished">クリア</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1.%2秒</source>
        <translation type="unfinished">%1.%2秒</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1分 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+81"/>
        <source>タイム %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1回で せいかい %1マス
まちがい %2かい</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+4"/>
        <source>おわり！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>いちばん はやい %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>さいきんの 5かい</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&#x3000;%1</source>
        <comment>one of the last five times, indented under their heading</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>、</source>
        <comment>between the last five times as a screen reader says them</comment>
        <translation type="unfinished">、</translation>
    </message>
</context>
<context>
    <name>KenteiWindow</name>
    <message>
        <location filename="../src/drillwindow/KenteiWindow.cpp" line="+43"/>
        <source>段</source>
        <translation>段</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>ステップ</source>
        <translation>ステップ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> びょう</source>
        <translation> びょう</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>１もんの じかん</source>
        <translation>１もんの じかん</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>はじめる</source>
        <translation>はじめる</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>けっか</source>
        <translation>けっか</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>PDFにほぞん…</source>
        <translation>PDFにほぞん…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>いんさつ</source>
        <translation>いんさつ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>とじる</source>
        <translation>とじる</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>%1 の 九九けんてい</source>
        <translation>%1 の 九九けんてい</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>けんていカード</source>
        <translation>けんていカード</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>はなまるは まだ ありません</source>
        <translation>はなまるは まだ ありません</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>はなまる：%1</source>
        <translation>はなまる：%1</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>九九けんてい-%1.pdf</source>
        <translation>九九けんてい-%1.pdf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>けんていカードを ほぞん</source>
        <translation>けんていカードを ほぞん</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PDF (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>ほぞんしています…</source>
        <translation>ほぞんしています…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ほぞんしました：%1</source>
        <translation>ほぞんしました：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ほぞんできませんでした：%1</source>
        <translation>ほぞんできませんでした：%1</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+17"/>
        <source>いんさつできませんでした：%1</source>
        <translation>いんさつできませんでした：%1</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>プリンターに送っています…</source>
        <translation>プリンターに送っています…</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1：ごうかく！ はなまる！</source>
        <translation>%1：ごうかく！ はなまる！</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1：もういちど！</source>
        <translation>%1：もういちど！</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>１回で できなかった：%1</source>
        <translation>１回で できなかった：%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1びょうより かかった：%2</source>
        <translation>%1びょうより かかった：%2</translation>
    </message>
</context>
<context>
    <name>KukuChoices</name>
    <message>
        <location filename="../src/sheetwindow/KukuChoices.cpp" line="+17"/>
        <source>九九のならべかた</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>九九ひょうのこたえをかかない</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>用紙</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>大きい用紙では、問題のあいだが広くなります</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PupilMapWindow</name>
    <message>
        <location filename="../src/classwindow/PupilMapWindow.cpp" line="+19"/>
        <source>ja</source>
        <comment>the window&apos;s language code; the readings of 九九 (ににんがし) are shown only where it is ja</comment>
        <translation type="unfinished">ja</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+3"/>
        <source>%1 の 九九マップ</source>
        <translation type="unfinished">%1 の 九九マップ</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>とじる</source>
        <translation type="unfinished">とじる</translation>
    </message>
</context>
<context>
    <name>Recital</name>
    <message>
        <location filename="../src/drillwindow/Recital.cpp" line="+29"/>
        <source>きく</source>
        <translation>きく</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ゆっくり</source>
        <translation>ゆっくり</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>えらんだ段の 九九を じゅんに きかせます。スペースで とまる、Escで やめる</source>
        <translation>えらんだ段の 九九を じゅんに きかせます。スペースで とまる、Escで やめる</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>きく 九九の あいだを ながく あけます</source>
        <translation>きく 九九の あいだを ながく あけます</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>とまっています。スペースで つづきます</source>
        <translation>とまっています。スペースで つづきます</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>つづきます</source>
        <translation>つづきます</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>おわり</source>
        <translation>おわり</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>きくのを やめました</source>
        <translation>きくのを やめました</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>%1 かける %2 は %3</source>
        <translation>%1 かける %2 は %3</translation>
    </message>
</context>
<context>
    <name>RecordPanel</name>
    <message>
        <location filename="../src/drillwindow/DrillWindow.cpp" line="-98"/>
        <location filename="../src/drillwindow/RecordPanel.cpp" line="+25"/>
        <location line="+6"/>
        <source>だれがやる？</source>
        <translation>だれがやる？</translation>
    </message>
    <message>
        <location filename="../src/drillwindow/RecordPanel.cpp" line="+1"/>
        <source>九九マップ</source>
        <translation>九九マップ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>けんてい</source>
        <translation>けんてい</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>にがてれんしゅう</source>
        <translation>にがてれんしゅう</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>なまえなし</source>
        <translation>なまえなし</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>なまえをつくる…</source>
        <translation>なまえをつくる…</translation>
    </message>
</context>
<context>
    <name>Voice</name>
    <message>
        <location filename="../src/voice/Voice.cpp" line="+73"/>
        <source>こえを だす しくみ（スピーチサービス）が ないので、こえは でません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>にほんごの こえが ないので、こえは でません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>おとが だせないので、こえは でません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>スクリーンリーダーが よみあげて いるので、こえは でません</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorksheetWindow</name>
    <message>
        <location filename="../src/sheetwindow/SheetWindowActions.cpp" line="+46"/>
        <source> と </source>
        <translation> と </translation>
    </message>
    <message>
        <location line="+48"/>
        <source>フォルダーから…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>がっこうの サーバーから</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>クラスの フォルダーを えらぶ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>PDFに保存</source>
        <translation>PDFに保存</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>つぎのファイルはもうあります。置きかえますか？</source>
        <translation>つぎのファイルはもうあります。置きかえますか？</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>置きかえる</source>
        <translation>置きかえる</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/sheetwindow/WorksheetWindow.cpp" line="+216"/>
        <source>やめる</source>
        <translation>やめる</translation>
    </message>
    <message>
        <location line="+33"/>
        <location line="+89"/>
        <source>やめました</source>
        <translation>やめました</translation>
    </message>
    <message>
        <location line="-78"/>
        <source>保存しています…</source>
        <translation>保存しています…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>PDFを保存できませんでした。</source>
        <translation>PDFを保存できませんでした。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>保存しました：</source>
        <translation>保存しました：</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>プリンターをしらべています…</source>
        <translation>プリンターをしらべています…</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+4"/>
        <location line="+36"/>
        <location line="+6"/>
        <source>印刷できませんでした。</source>
        <translation>印刷できませんでした。</translation>
    </message>
    <message>
        <location line="-15"/>
        <source> こたえ</source>
        <translation> こたえ</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>プリンターに送っています…</source>
        <translation>プリンターに送っています…</translation>
    </message>
    <message>
        <location filename="../src/sheetwindow/SheetPreview.cpp" line="+17"/>
        <source>段をえらんでください</source>
        <translation>段をえらんでください</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>プレビュー</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <location filename="../src/sheetwindow/SheetWindowPreview.cpp" line="+39"/>
        <source>、</source>
        <translation>、</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>、答えのプリントつき</source>
        <translation>、答えのプリントつき</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>、問題の番号 </source>
        <translation>、問題の番号 </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>、ほかに %1まい</source>
        <translation>、ほかに %1まい</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>このプリントはつくれません：</source>
        <translation>このプリントはつくれません：</translation>
    </message>
    <message>
        <location filename="../src/sheetwindow/WorksheetWindow.cpp" line="-168"/>
        <source>Velmora&#x3000;プリントをつくる</source>
        <translation>Velmora&#x3000;プリントをつくる</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>プリント</source>
        <translation>プリント</translation>
    </message>
    <message>
        <location filename="../src/sheetwindow/TableBoxes.cpp" line="+17"/>
        <source>段</source>
        <translation>段</translation>
    </message>
    <message>
        <location filename="../src/sheetwindow/WorksheetWindow.cpp" line="+76"/>
        <source>べつの問題</source>
        <translation>べつの問題</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>問題の番号</source>
        <translation>問題の番号</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>同じ番号なら同じ問題になります（0〜4294967295）</source>
        <translation>同じ番号なら同じ問題になります（0〜4294967295）</translation>
    </message>
    <message>
        <location filename="../src/sheetwindow/ChildChoice.cpp" line="+51"/>
        <source>だれのプリント</source>
        <translation>だれのプリント</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>きろくにある名前から、にがてプリントをつくる子をえらびます</source>
        <translation>きろくにある名前から、にがてプリントをつくる子をえらびます</translation>
    </message>
    <message>
        <location filename="../src/sheetwindow/WorksheetWindow.cpp" line="+10"/>
        <source>まい数</source>
        <translation>まい数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ちがう問題のプリントを、問題の番号から順につくります</source>
        <translation>ちがう問題のプリントを、問題の番号から順につくります</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>印刷…</source>
        <translation>印刷…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>PDFに保存…</source>
        <translation>PDFに保存…</translation>
    </message>
    <message>
        <location filename="../src/sheetwindow/SheetWindowActions.cpp" line="-189"/>
        <source>クラス…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/sheetwindow/SheetWindowAccessibility.cpp" line="+79"/>
        <location filename="../src/sheetwindow/WorksheetWindow.cpp" line="+105"/>
        <source>%1の問題</source>
        <translation>%1の問題</translation>
    </message>
    <message>
        <location filename="../src/sheetwindow/WorksheetWindow.cpp" line="+8"/>
        <source>1まいめ（番号 %1）。このあと %2まい、番号 %3 まで</source>
        <translation>1まいめ（番号 %1）。このあと %2まい、番号 %3 まで</translation>
    </message>
    <message>
        <location filename="../src/sheetwindow/ClassListRow.cpp" line="+13"/>
        <source>名簿…</source>
        <translation>名簿…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>名前を1行に1つ書いたテキストファイルから、1人に1まいずつつくります</source>
        <translation>名前を1行に1つ書いたテキストファイルから、1人に1まいずつつくります</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>名簿をはずす</source>
        <translation>名簿をはずす</translation>
    </message>
    <message>
        <location filename="../src/sheetwindow/SheetWindowClassList.cpp" line="+17"/>
        <source>名簿をえらぶ</source>
        <translation>名簿をえらぶ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>名簿 (*.txt);;すべてのファイル (*)</source>
        <translation>名簿 (*.txt);;すべてのファイル (*)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>名簿を読めませんでした。</source>
        <translation>名簿を読めませんでした。</translation>
    </message>
    <message>
        <location filename="../src/sheetwindow/ClassListRow.cpp" line="+12"/>
        <source>%1（%2人）</source>
        <translation>%1（%2人）</translation>
    </message>
    <message>
        <location filename="../src/sheetwindow/SheetWindowClassList.cpp" line="+14"/>
        <source>名簿：%1人、1人に1まいずつ</source>
        <translation>名簿：%1人、1人に1まいずつ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>名簿をはずしました</source>
        <translation>名簿をはずしました</translation>
    </message>
    <message>
        <location filename="../src/sheetwindow/WorksheetWindow.h" line="+153"/>
        <source>印刷がおわりました</source>
        <translation>印刷がおわりました</translation>
    </message>
    <message>
        <location filename="../src/sheetwindow/ChildChoice.cpp" line="-4"/>
        <source>クラスのフォルダー…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>子どもたちが「せんせいに わたす」でつくったファイルのフォルダーから、ひとりに1まいずつつくります</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+58"/>
        <source>クラスのフォルダーをえらぶ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+64"/>
        <source>クラス：%1（読んでいます…）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>クラス：%1（%2人、ほか%3人はプリントなし）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>クラス：%1（%2人）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>クラスのフォルダーを読んでいます…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>クラスのフォルダーを読めませんでした：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>このフォルダーには、にがてプリントをつくれる子のファイルがありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>プリントをつくれる子が%1人います。いちどにつくれるのは%2人までです</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>きろくを読んでいます…</source>
        <translation>きろくを読んでいます…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>きろくに、まだ名前がありません</source>
        <translation>きろくに、まだ名前がありません</translation>
    </message>
    <message>
        <location line="-114"/>
        <location line="+118"/>
        <source>%1：%2</source>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>velmora</name>
    <message>
        <location filename="../src/output/PdfOutput.cpp" line="+68"/>
        <location line="+35"/>
        <location filename="../src/output/SafeFiles.cpp" line="+67"/>
        <source>%1 is a folder</source>
        <translation>%1 はフォルダーです</translation>
    </message>
    <message>
        <location filename="../src/output/OutputFailure.h" line="+23"/>
        <location filename="../src/output/SafeFiles.cpp" line="-19"/>
        <source>cannot write %1: %2</source>
        <translation>%1 を書けません: %2</translation>
    </message>
    <message>
        <location filename="../src/output/PdfOutput.cpp" line="-31"/>
        <location filename="../src/output/SafeFiles.cpp" line="+23"/>
        <source>%1 is not a regular file; it is left as it is</source>
        <translation>%1 はふつうのファイルではないので、そのままにしました</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>cannot replace %1: it belongs to another user in a shared folder</source>
        <translation>%1 を置きかえられません: 共有フォルダーにある、ほかのユーザーのファイルです</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+8"/>
        <source>the folder %1 does not exist</source>
        <translation>フォルダー %1 がありません</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cannot write to the folder %1: it must be readable as well as writable</source>
        <translation>フォルダー %1 に書けません: 書きこめるだけでなく読めるフォルダーでなければなりません</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+18"/>
        <location filename="../src/output/PdfOutputCommit.cpp" line="+62"/>
        <source>cannot write to the folder %1: %2</source>
        <translation>フォルダー %1 に書けません: %2</translation>
    </message>
    <message>
        <location filename="../src/output/PdfOutputCommit.cpp" line="-25"/>
        <source>the PDF for %1 was not made in full</source>
        <translation>%1 の PDF を最後までつくれませんでした</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>cannot replace %1: its access list could not be copied (%2); it is left as it is</source>
        <translation>%1 を置きかえられません: アクセスリストをコピーできませんでした (%2)。ファイルはそのままです</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cannot replace %1: its extended attribute %2 could not be copied (%3); it is left as it is</source>
        <translation>%1 を置きかえられません: 拡張属性 %2 をコピーできませんでした (%3)。ファイルはそのままです</translation>
    </message>
    <message>
        <location filename="../src/worksheets/PageGeometry.cpp" line="+83"/>
        <source>the worksheet grid needs rows, columns and glyphs</source>
        <translation>プリントのます目には、行数・列数・文字数が要ります</translation>
    </message>
    <message>
        <location filename="../src/worksheets/WorksheetPrinter.cpp" line="+52"/>
        <source>the worksheet has no columns to place problems in</source>
        <translation>問題をならべる列がありません</translation>
    </message>
    <message>
        <location filename="../src/worksheets/SheetSteps.cpp" line="+17"/>
        <source>the record is still too small to tell what this child finds hard (fewer than 10 answers)</source>
        <translation>きろくがまだ少ないので、にがてがわかりません（こたえが10こより少ない）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>nothing is hard for this child: every fact answered is known</source>
        <translation>にがてはありません。こたえた九九は、ぜんぶできています</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>choose at least one table from 1 to 9</source>
        <translation>１の段から９の段のうち、ひとつ以上えらんでください</translation>
    </message>
    <message>
        <location filename="../src/commandline/CommandOptions.cpp" line="+123"/>
        <source>Lays out a one-page worksheet, and its answer sheet when asked, without opening the window.</source>
        <translation>ウィンドウを開かずに、１枚のプリントと、たのまれたときは答えのプリントをつくります。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Presets:</source>
        <translation>プリント:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Without arguments velmora opens its window (F11 shows it full screen, Esc leaves); with
--fullscreen, full screen; with --worksheets, the worksheet window; with --class FOLDER,
the class window of the pupils&apos; files in FOLDER; with --class server, the class on the
school&apos;s server (a folder named server is ./server).</source>
        <translation>引数なしで velmora を起動すると九九れんしゅうのウィンドウが開きます (F11 で全画面、Esc でもどります)。
--fullscreen では全画面で、--worksheets ではプリントのウィンドウが、--class フォルダー では
フォルダーの子どもたちのファイルを読んで クラスのウィンドウが開きます。--class server では
がっこうの サーバーの クラスが開きます (server という名前のフォルダーは ./server と書きます)。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>unknown option %1; options start with two dashes</source>
        <translation>%1 というオプションはありません。オプションはダッシュ２つではじまります</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>unexpected argument %1</source>
        <translation>%1 は使えない引数です</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>unknown option --%1</source>
        <translation>--%1 というオプションはありません</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--%1 is given twice</source>
        <translation>--%1 が２回あります</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--%1 takes no value</source>
        <translation>--%1 に値はつけません</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--%1 needs a value</source>
        <translation>--%1 には値が要ります</translation>
    </message>
    <message>
        <location filename="../src/commandline/WorksheetRequest.cpp" line="+134"/>
        <source>say which worksheet with --worksheet PRESET</source>
        <translation>どのプリントか --worksheet プリント でえらんでください</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>unknown worksheet &quot;%1&quot;; choose %2</source>
        <translation>「%1」というプリントはありません。%2 からえらんでください</translation>
    </message>
    <message>
        <location filename="../src/commandline/CommandOptions.cpp" line="-147"/>
        <source>PRESET</source>
        <translation>プリント</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>only these tables, 1 to 9, with one of %1; the sheet holds as many problems, in rounds of the chosen facts</source>
        <translation>１から９のうち、この段だけ (%1 のどれかと)。問題の数は同じで、えらんだ問題をくりかえします</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>with kuku: each table in order (rising, the default), backwards (falling), or shuffled rounds of the chosen facts (shuffled), as the drill orders them</source>
        <translation>kuku で：段ごとにじゅんばん (rising、ふだんはこれ)、ぎゃく (falling)、えらんだ九九をばらばらにくりかえす (shuffled)。ドリルのならべかたと同じです</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>with kuku-chart: leave the products empty for a child to fill in; the answer sheet is the full chart</source>
        <translation>kuku-chart で：こたえを書かずに、子どもが書きこめるようにします。答えのプリントはこたえの入った九九ひょうです</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the paper the sheet is laid out for (A4 unless given)</source>
        <translation>プリントの用紙 (書かなければ A4)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>also print the answer sheet, as a second job</source>
        <translation>答えのプリントも、２つめの印刷としてつくります</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>leave out the name field</source>
        <translation>名前欄をつけません</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FILE.pdf</source>
        <translation>ファイル.pdf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>write PDFs instead of printing; the answer sheet goes to FILE-answers.pdf; --output - writes one sheet to standard output</source>
        <translation>印刷するかわりに PDF を書きます。答えのプリントは FILE-answers.pdf に。--output - なら１まいを標準出力に書きます</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+5"/>
        <location line="+10"/>
        <source>NAME</source>
        <translation>名前</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>print on this printer instead of the default one</source>
        <translation>いつものプリンターのかわりに、このプリンターで印刷します</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the same N gives the same sheet again; printed on the sheet as its number</source>
        <translation>同じ N なら同じプリントがもう一度できます。プリントに番号として出ます</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a class set: N different sheets (1 to 50) from the numbers seed, seed + 1, ...; one PDF or print job of N pages, and one of their N answer sheets</source>
        <translation>クラスの分: ちがうプリントを N まい (1〜50) 、番号 seed, seed + 1, … でつくります。N ページの PDF か印刷１つと、N まいの答えのプリント</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>with weak: the child whose weak facts the sheet holds, a name in the record; the record is only read</source>
        <translation>weak のとき：にがてをプリントにする子の、きろくにある名前（きろくは読むだけで、かえません）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>FOLDER</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>with weak: a class set, one sheet for each pupil with a record file in FOLDER (written by --export-record, or a record&apos;s CSV), of that pupil&apos;s weak facts, by name or in the order of --names</source>
        <translation>weak のとき：クラスの分。フォルダーにきろくのファイル（--export-record で書いたもの、またはきろくの CSV）がある子ひとりに1まい、その子のにがての九九で。名前の順、または --names の順</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+54"/>
        <source>FILE</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>a class set from a class list: one sheet for each name of FILE (UTF-8 text, a name a line, at most 50), the name printed on the sheet and its answer sheet</source>
        <translation>名簿からクラス分のプリント: ファイル（UTF-8 のテキスト、1行に名前1つ、50人まで）の名前ごとに1まい、名前はプリントと答えに印刷</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>with --output FILE only: write this child&apos;s record, from the record on this computer (only read), as a file for the teacher&apos;s class folder; --output - writes it to standard output</source>
        <translation>--output ファイル とだけ: このコンピューターのきろく（読むだけ）から、この子のきろくを先生のクラスのフォルダー用のファイルに書きます。--output - なら標準出力へ</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>usage: %1</source>
        <translation>使いかた: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>       %1</source>
        <translation>          %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Options:</source>
        <translation>オプション:</translation>
    </message>
    <message>
        <location filename="../src/commandline/WorksheetRequest.cpp" line="+5"/>
        <source>--tables goes with %1 only</source>
        <translation>--tables は %1 のどれかといっしょにだけ使えます</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--tables takes tables from 1 to 9 separated by commas, like 2,5,7</source>
        <translation>--tables には 2,5,7 のように、１から９の段をコンマで区切って書きます</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--child goes with %1 only</source>
        <translation>--child は %1 といっしょにだけ使えます</translation>
    </message>
    <message>
        <location line="-55"/>
        <source>--export-record goes with --output only</source>
        <translation>--export-record は --output とだけ使えます</translation>
    </message>
    <message>
        <location line="-55"/>
        <source>--order goes with %1 only</source>
        <translation>--order は %1 といっしょにだけ使えます</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--order takes %1</source>
        <translation>--order には %1 のどれかを書きます</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--blank goes with %1 only</source>
        <translation>--blank は %1 といっしょにだけ使えます</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 has no answer sheet: each card&apos;s answer is on its back</source>
        <translation>%1 には答えのプリントがありません。こたえはカードのうらにあります</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--paper takes %1</source>
        <translation>--paper には %1 のどれかを書きます</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>--export-record needs a child&apos;s name</source>
        <translation>--export-record には子の名前が要ります</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--export-record needs the file to write with --output FILE (- for standard output)</source>
        <translation>--export-record には、書くファイルを --output ファイル で（標準出力なら -）</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>--class goes with --worksheet %1 only</source>
        <translation>--class は --worksheet %1 とだけ使えます</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--child and --class cannot be used together; a class folder makes a sheet for each pupil</source>
        <translation>--child と --class はいっしょに使えません。クラスのフォルダーからは子ごとに1まいつくります</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--class needs a folder</source>
        <translation>--class にはフォルダーが要ります</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--sheets does not go with --class, which makes a sheet for each pupil</source>
        <translation>--sheets は --class とはいっしょに使えません。--class は子ごとに1まいつくります</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is one child&apos;s sheet: name the child with --child NAME, or a class&apos;s folder with --class FOLDER</source>
        <translation>%1 はひとりの子のプリントです。--child 名前 で子を、または --class フォルダー でクラスのフォルダーをえらんでください</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--child needs a child&apos;s name</source>
        <translation>--child には子の名前が要ります</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--names does not go with %1, which is one child&apos;s sheet</source>
        <translation>--names は %1 とはいっしょに使えません。%1 はひとりの子のプリントです</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--output and --printer cannot be used together</source>
        <translation>--output と --printer はいっしょに使えません</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--output needs a file name</source>
        <translation>--output にはファイル名が要ります</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--printer needs a printer&apos;s name</source>
        <translation>--printer にはプリンターの名前が要ります</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--seed takes a whole number from 0 to 4294967295</source>
        <translation>--seed には 0 から 4294967295 までの整数を書きます</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>--sheets and --names cannot be used together; a class list makes a sheet for each name</source>
        <translation>--sheets と --names はいっしょに使えません。名簿からは名前ごとに1まいつくります</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--names needs a file name</source>
        <translation>--names にはファイル名が要ります</translation>
    </message>
    <message>
        <location filename="../src/commandline/WorksheetCommand.cpp" line="+59"/>
        <source>no printer is installed; write a PDF with --output FILE.pdf instead</source>
        <translation>プリンターがありません。かわりに --output ファイル.pdf で PDF をつくってください</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>there is no default printer; name one with --printer (%1)</source>
        <translation>いつものプリンターが決まっていません。--printer でえらんでください (%1)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>there is no %1 in the record; it holds no name yet</source>
        <translation>きろくに「%1」という名前はありません。きろくには、まだ名前がありません</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>there is no %1 in the record; the names in it: %2</source>
        <translation>きろくに「%1」という名前はありません。きろくにある名前：%2</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>%1 is on the class list but has no record in %2; left out</source>
        <translation>「%1」は名簿にありますが、%2 にきろくがありません。とばします</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>no pupil in %1 gets a sheet</source>
        <translation>%1 には、プリントをつくれる子がいません</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 pupils in %2 get a sheet, more than the 50 of a class set; choose at most 50 of them with --names FILE</source>
        <translation>%2 にはプリントをつくれる子が%1人います。クラスの分は50まいまでです。--names ファイル で50人までえらんでください</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>cannot write to standard output</source>
        <translation>標準出力に書けません</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>the faces for worksheets are missing; install %1</source>
        <translation>プリントの書体がありません。%1 をインストールしてください</translation>
    </message>
    <message>
        <location line="-71"/>
        <source>standard output is closed</source>
        <translation>標準出力が閉じています</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>standard output is a terminal; redirect it to a file</source>
        <translation>標準出力が端末です。ファイルにリダイレクトしてください</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>wrote %1 and %2</source>
        <translation>%1 と %2 を書きました</translation>
    </message>
    <message>
        <location line="-62"/>
        <location line="+64"/>
        <source>wrote %1</source>
        <translation>%1 を書きました</translation>
    </message>
    <message>
        <location filename="../src/output/PrintService.cpp" line="+85"/>
        <source>the print service (CUPS) is not running</source>
        <translation>印刷サービス (CUPS) が動いていません</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+178"/>
        <source>the print service (CUPS) does not answer</source>
        <translation>印刷サービス (CUPS) が答えません</translation>
    </message>
    <message>
        <location filename="../src/worksheets/qt/QtPrintCanvas.cpp" line="+50"/>
        <source>there is no printer named &quot;%1&quot;</source>
        <translation>「%1」というプリンターはありません</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>no printer is installed</source>
        <translation>プリンターがありません</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+9"/>
        <location line="+18"/>
        <location line="+109"/>
        <source>cannot draw the sheet</source>
        <translation>プリントをかけません</translation>
    </message>
    <message>
        <location line="-93"/>
        <source>cannot print on &quot;%1&quot;</source>
        <translation>「%1」で印刷できません</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>cannot finish the sheet</source>
        <translation>プリントを最後までつくれません</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>the printer &quot;%1&quot; prints on one side only: each page of backs comes out on a sheet of its own; put it back in turned over on the long edge, or glue the backs on</source>
        <translation>プリンター「%1」は片面だけ印刷します。うらのページは べつの紙に出ます。長い辺でうらがえして もういちど入れるか、うらをはりつけてください</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the printer &quot;%1&quot; is gone: its queue was removed while the sheets were sent</source>
        <translation>「%1」のプリンターはもうありません: プリントを送っているあいだにキューが消されました</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the printer &quot;%1&quot; did not take the sheet: %2</source>
        <translation>プリンター「%1」がプリントを受けとりませんでした: %2</translation>
    </message>
    <message>
        <location filename="../src/worksheets/SheetKind.h" line="+58"/>
        <source>the chosen tables, one factor blank</source>
        <translation>えらんだ段のかけ算、かける数かかけられる数が□</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>えらんだ段のかけ算</source>
        <translation>えらんだ段のかけ算</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>divisions by the chosen tables</source>
        <translation>えらんだ段でわるわり算</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>the 81 multiplications 1 x 1 to 9 x 9, one factor blank</source>
        <translation>1×1 から 9×9 までの81題、かける数かかけられる数が□</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>かけ算九九逆８１題</source>
        <translation>かけ算九九逆８１題</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+13"/>
        <source>かけ算</source>
        <translation>かけ算</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>１〜９の段の81題</source>
        <translation>１〜９の段の81題</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>90 divisions without remainder</source>
        <translation>余りのないわり算90題</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>余りのないわり算９０題</source>
        <translation>余りのないわり算９０題</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+13"/>
        <source>わり算</source>
        <translation>わり算</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>１〜９でわる、余りのない90題</source>
        <translation>１〜９でわる、余りのない90題</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>100 divisions with a remainder</source>
        <translation>余りのあるわり算100題</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>余りのあるわり算１００題</source>
        <translation>余りのあるわり算１００題</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>あまりのあるわり算</source>
        <translation>あまりのあるわり算</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>１〜９でわる、余りのある100題</source>
        <translation>１〜９でわる、余りのある100題</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the 100 hard divisions</source>
        <translation>難しいわり算100題</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>難しいのだけ１００題</source>
        <translation>難しいのだけ１００題</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>むずかしいわり算</source>
        <translation>むずかしいわり算</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>くり下がりのある難しいわり算100題</source>
        <translation>くり下がりのある難しいわり算100題</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>えらんだ段のわり算</source>
        <translation>えらんだ段のわり算</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+1"/>
        <source>100マス計算</source>
        <translation>100マス計算</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+1"/>
        <source>にがてプリント</source>
        <translation>にがてプリント</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>one child&apos;s weak facts three times each, then the unsure and the other facts of the child&apos;s tables, up to 81 problems, from the record (with --child NAME; with --class FOLDER, a sheet for each pupil of a class)</source>
        <translation>ひとりの子のにがてな九九を3回ずつ、そのあとにあやふやな九九とその子の段のほかの九九、81題まで。きろくから（--child NAME で。--class FOLDER なら、クラスの子ひとりに1まいずつ）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>きろくで、にがてな九九を3回ずつ、あやふやな九九とほかの九九をそのあとに（81題まで）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+1"/>
        <source>九九プリント</source>
        <translation>九九プリント</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>the facts of the chosen tables as 2 x 3 = [ ], a column of nine for each table in order (--order rising or falling) or in shuffled rounds (--order shuffled)</source>
        <translation>えらんだ段の九九を 2×3＝□ で。段ごとに９問のたての列 (--order rising か falling)、またはばらばらにくりかえし (--order shuffled)</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+1"/>
        <source>九九ひょう</source>
        <translation>九九ひょう</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>the 9 x 9 chart for the wall, each fact with its product and its reading, on the whole paper; with --blank the products are left for a child to fill in</source>
        <translation>かべにはる９×９の九九ひょう。しき、こたえ、よみかたを用紙いっぱいに。--blank ならこたえを子どもが書きこみます</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>１〜９の段の81のしきと、こたえと、よみかた</source>
        <translation>１〜９の段の81のしきと、こたえと、よみかた</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>九九カード</source>
        <translation>九九カード</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>cards to cut out for the chosen tables: the fact on the front, the product and its reading on the back; print two-sided, flipped on the long edge</source>
        <translation>えらんだ段の切りとるカード。おもてにしき、うらにこたえとよみかた。両面印刷 (長い辺でとじる) でつくります</translation>
    </message>
    <message>
        <location filename="../src/commandline/WorksheetRequest.cpp" line="-7"/>
        <source>--sheets takes a number of sheets from 1 to 50</source>
        <translation>--sheets には 1 から 50 までのまい数を書きます</translation>
    </message>
    <message>
        <location filename="../src/classwindow/ClassWindowChart.cpp" line="-14"/>
        <location filename="../src/drillwindow/KenteiWindow.cpp" line="-28"/>
        <location filename="../src/sheetwindow/SheetWindowActions.cpp" line="+150"/>
        <source>no printer is installed; save a PDF instead</source>
        <translation>プリンターがありません。かわりに PDF に保存してください</translation>
    </message>
    <message>
        <location filename="../src/worksheets/SheetKind.h" line="-20"/>
        <source>100マス計算: a 10 x 10 grid of products against the clock</source>
        <translation>100マス計算: a 10 x 10 grid of products against the clock</translation>
    </message>
    <message>
        <location filename="../src/output/PrintService.cpp" line="-196"/>
        <source>the print service&apos;s library is missing; install libcups2</source>
        <translation>印刷サービスのライブラリーがありません。libcups2 をインストールしてください</translation>
    </message>
    <message>
        <location filename="../src/output/PdfOutputCommit.cpp" line="+55"/>
        <source>cannot write %1: another program keeps writing in its folder</source>
        <translation>%1 を書けません: ほかのプログラムがそのフォルダーに書きつづけています</translation>
    </message>
    <message>
        <location filename="../src/output/PdfOutput.cpp" line="-7"/>
        <source>%1 and %2 are the same file</source>
        <translation>%1 と %2 は同じファイルです</translation>
    </message>
    <message>
        <location filename="../src/output/PdfOutputCommit.cpp" line="-96"/>
        <source>cannot write to standard output: %1</source>
        <translation>標準出力に書けません: %1</translation>
    </message>
    <message>
        <location filename="../src/commandline/WorksheetRequest.cpp" line="-11"/>
        <source>--output - writes one sheet to standard output; --answers needs a file name</source>
        <translation>--output - は1枚だけを標準出力に書きます。--answers にはファイル名が要ります</translation>
    </message>
    <message>
        <location filename="../src/worksheets/qt/QtPrintCanvas.cpp" line="-6"/>
        <source>the printer &quot;%1&quot; did not print job %2: %3</source>
        <translation>プリンター「%1」はジョブ %2 を印刷しませんでした: %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the printer &quot;%1&quot; took the worksheet as job %2 but not the answer sheet: %3</source>
        <translation>プリンター「%1」はプリントをジョブ %2 として受けつけましたが、答えのプリントは受けつけませんでした: %3</translation>
    </message>
    <message>
        <location filename="../src/output/PrintService.cpp" line="+219"/>
        <source>sent the worksheet to %1 as job %2</source>
        <translation>プリントを %1 にジョブ %2 として送りました</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sent the answer sheet to %1 as job %2</source>
        <translation>答えのプリントを %1 にジョブ %2 として送りました</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>; it waits: %1</source>
        <translation>。印刷を待っています: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>; whether it prints is not known: %1</source>
        <translation>。印刷されるかどうかわかりません: %1</translation>
    </message>
    <message>
        <location filename="../src/drill/ControlRoles.h" line="+16"/>
        <source>１回で正解した数&#x3000;</source>
        <translation>１回で正解した数&#x3000;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>まちがった回数&#x3000;</source>
        <translation>まちがった回数&#x3000;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>１発正解の割合&#x3000;</source>
        <translation>１発正解の割合&#x3000;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>分</source>
        <translation>分</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/records/RecordCsv.cpp" line="+104"/>
        <source>秒</source>
        <translation>秒</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>問題の番号</source>
        <translation>問題の番号</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../src/worksheets/WorksheetSetup.h" line="+26"/>
        <source>クリア</source>
        <translation>クリア</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ＯＫ!</source>
        <translation>ＯＫ!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ちがうよ</source>
        <translation>ちがうよ</translation>
    </message>
    <message>
        <location filename="../src/drill/DrillLengths.h" line="+25"/>
        <source>１０題</source>
        <translation>１０題</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>２０題</source>
        <translation>２０題</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>５０題</source>
        <translation>５０題</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>１００題</source>
        <translation>１００題</translation>
    </message>
    <message>
        <location filename="../src/drillwindow/WindowLayout.cpp" line="+78"/>
        <source>キーボードの数字キーからも入力できます。消すときはＣのキーです。</source>
        <translation>キーボードの数字キーからも入力できます。消すときはＣのキーです。</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>れんしゅうはじめ</source>
        <translation>れんしゅうはじめ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>問題数</source>
        <translation>問題数</translation>
    </message>
    <message>
        <location filename="../src/worksheets/HundredGridSheet.cpp" line="+83"/>
        <source>&#x3000;&#x3000;月&#x3000;&#x3000;日</source>
        <translation>&#x3000;&#x3000;月&#x3000;&#x3000;日</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&#x3000;&#x3000;分&#x3000;&#x3000;秒</source>
        <translation>&#x3000;&#x3000;分&#x3000;&#x3000;秒</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&#x3000;&#x3000;&#x3000;／100</source>
        <translation>&#x3000;&#x3000;&#x3000;／100</translation>
    </message>
    <message>
        <location filename="../src/classwindow/KenteiChart.cpp" line="+17"/>
        <location filename="../src/worksheets/KenteiCard.cpp" line="+21"/>
        <source>１の段</source>
        <translation>１の段</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../src/worksheets/KenteiCard.cpp" line="+0"/>
        <source>２の段</source>
        <translation>２の段</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../src/worksheets/KenteiCard.cpp" line="+0"/>
        <source>３の段</source>
        <translation>３の段</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/worksheets/KenteiCard.cpp" line="+1"/>
        <source>４の段</source>
        <translation>４の段</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../src/worksheets/KenteiCard.cpp" line="+0"/>
        <source>５の段</source>
        <translation>５の段</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../src/worksheets/KenteiCard.cpp" line="+0"/>
        <source>６の段</source>
        <translation>６の段</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/worksheets/KenteiCard.cpp" line="+1"/>
        <source>７の段</source>
        <translation>７の段</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../src/worksheets/KenteiCard.cpp" line="+0"/>
        <source>８の段</source>
        <translation>８の段</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../src/worksheets/KenteiCard.cpp" line="+0"/>
        <source>９の段</source>
        <translation>９の段</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>九九検定表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/worksheets/KenteiCard.cpp" line="+122"/>
        <source>九九けんてい</source>
        <translation>九九けんてい</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>ぜんぶ １回で はやく こたえられたら、はなまるが もらえるよ</source>
        <translation>ぜんぶ １回で はやく こたえられたら、はなまるが もらえるよ</translation>
    </message>
    <message>
        <location filename="../src/records/RecordCsv.cpp" line="-77"/>
        <location line="+68"/>
        <source>かける数</source>
        <translation>かける数</translation>
    </message>
    <message>
        <location line="-67"/>
        <source>わり算の答え</source>
        <translation>わり算の答え</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>じゅんばん</source>
        <translation>じゅんばん</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>ぎゃく</source>
        <translation>ぎゃく</translation>
    </message>
    <message>
        <location filename="../src/classwindow/KenteiChart.cpp" line="+20"/>
        <location filename="../src/records/RecordCsv.cpp" line="+63"/>
        <location filename="../src/worksheets/KenteiCard.cpp" line="+1"/>
        <source>なまえ</source>
        <translation>なまえ</translation>
    </message>
    <message>
        <location filename="../src/records/RecordCsv.cpp" line="+1"/>
        <source>日時</source>
        <translation>日時</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>段</source>
        <translation>段</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>九九</source>
        <translation>九九</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>もとめるもの</source>
        <translation>もとめるもの</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ならべかた</source>
        <translation>ならべかた</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1回で正解</source>
        <translation>1回で正解</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>まちがえた答え</source>
        <translation>まちがえた答え</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>しゅるい</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>さいごまで</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+77"/>
        <source>きろく</source>
        <translation>きろく</translation>
    </message>
    <message>
        <location filename="../src/worksheets/WorksheetSetup.h" line="-3"/>
        <source>全部</source>
        <translation>全部</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>名前欄</source>
        <translation>名前欄</translation>
    </message>
    <message>
        <location filename="../src/records/RecordCsv.cpp" line="-162"/>
        <location filename="../src/worksheets/WorksheetSetup.h" line="+1"/>
        <source>答え</source>
        <translation>答え</translation>
    </message>
    <message>
        <location filename="../src/worksheets/SheetJob.cpp" line="+14"/>
        <source>1〜9の段</source>
        <translation>1〜9の段</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>・</source>
        <translation>・</translation>
    </message>
    <message>
        <location filename="../src/records/DrillPart.cpp" line="+15"/>
        <location filename="../src/records/RecordCsv.cpp" line="+78"/>
        <source>れんしゅう</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>にがてれんしゅう</source>
        <translation type="unfinished">にがてれんしゅう</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>けんてい</source>
        <translation type="unfinished">けんてい</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>きく</source>
        <translation>きく</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>100マス</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+46"/>
        <location filename="../src/worksheets/SheetJob.cpp" line="+6"/>
        <source>%1の段</source>
        <translation>%1の段</translation>
    </message>
    <message>
        <location filename="../src/classwindow/KenteiChart.cpp" line="-18"/>
        <location filename="../src/worksheets/SheetJob.cpp" line="+11"/>
        <source>&#x3000;</source>
        <translation>&#x3000;</translation>
    </message>
    <message>
        <location filename="../src/worksheets/WorksheetPrinter.cpp" line="+16"/>
        <source>名前（</source>
        <translation>名前（</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>）</source>
        <translation>）</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>／</source>
        <translation>／</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>番号 </source>
        <translation>番号 </translation>
    </message>
    <message>
        <location filename="../src/worksheets/SheetJob.cpp" line="+15"/>
        <location filename="../src/worksheets/WorksheetPrinter.cpp" line="+11"/>
        <source>こたえ</source>
        <translation>こたえ</translation>
    </message>
    <message>
        <location filename="../src/drill/DrillEnd.cpp" line="+23"/>
        <source>ぜんぶ１回でできたね！</source>
        <translation>ぜんぶ１回でできたね！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>よくできたね！</source>
        <translation>よくできたね！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>がんばったね！</source>
        <translation>がんばったね！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>さいごまでできたね！</source>
        <translation>さいごまでできたね！</translation>
    </message>
    <message>
        <location filename="../src/qtsupport/Translations.h" line="+58"/>
        <source>%1の段</source>
        <comment>one table</comment>
        <translation>%1の段</translation>
    </message>
    <message>
        <location filename="../src/records/store/RecordStore.cpp" line="+47"/>
        <source>ディスクがいっぱいです</source>
        <translation>ディスクがいっぱいです</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>ファイルに書きこめません</source>
        <translation>ファイルに書きこめません</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ディスクに書けません</source>
        <translation>ディスクに書けません</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ほかのウィンドウが つかっています</source>
        <translation>ほかのウィンドウが つかっています</translation>
    </message>
    <message>
        <location line="+146"/>
        <source>きろくは のこせません（%1）</source>
        <translation>きろくは のこせません（%1）</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>フォルダーに書けません</source>
        <translation>フォルダーに書けません</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>ふつうのファイルではありません（%1）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>となりの %1 は ほかのデータベースのものです。どちらも そのままにします</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+49"/>
        <source>きろくは あたらしい Velmora でつくられたので、このままにして、こんどは のこしません</source>
        <translation>きろくは あたらしい Velmora でつくられたので、このままにして、こんどは のこしません</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>きろくは ほかのウィンドウが つかっているので、こんどは のこせません</source>
        <translation>きろくは ほかのウィンドウが つかっているので、こんどは のこせません</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>読めないきろくは %1 にうつしました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/records/store/RecordNames.cpp" line="+37"/>
        <source>なまえは 1〜20文字で、とくべつな文字なしで書いてください</source>
        <translation>なまえは 1〜20文字で、とくべつな文字なしで書いてください</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>「%1」は もうあります</source>
        <translation>「%1」は もうあります</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>「%1」の きろくは ありません</source>
        <translation>「%1」の きろくは ありません</translation>
    </message>
    <message>
        <location filename="../src/worksheets/ClassList.cpp" line="+44"/>
        <source>a name in the class list is longer than 20 characters</source>
        <translation>名簿に20文字より長い名前があります</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>this is not a class list: a class list is UTF-8 text, a name a line</source>
        <translation>名簿ではありません。名簿は UTF-8 のテキストで、1行に名前を1つ書きます</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>a name in the class list holds a control character or an invisible one</source>
        <translation>名簿の名前に、制御文字か見えない文字があります</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the class list has more than 50 names</source>
        <translation>名簿の名前が50人をこえています</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the class list has no names</source>
        <translation>名簿に名前がありません</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+6"/>
        <source>the class list cannot be read</source>
        <translation>名簿を読めません</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the class list is longer than 16 KiB; it holds at most 50 names</source>
        <translation>名簿が 16 KiB をこえています。名簿は50人までです</translation>
    </message>
    <message>
        <location filename="../src/output/PrinterReasons.cpp" line="+20"/>
        <source>the printer is paused</source>
        <translation>プリンターが一時停止しています</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the printer is stopped</source>
        <translation>プリンターが止まっています</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the printer is out of paper</source>
        <translation>用紙がありません</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the printer needs paper</source>
        <translation>用紙を入れてください</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>paper is jammed in the printer</source>
        <translation>紙がつまっています</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the printer is out of toner</source>
        <translation>トナーがありません</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the printer&apos;s toner is low</source>
        <translation>トナーが少なくなっています</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the printer is out of ink</source>
        <translation>インクがありません</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the printer&apos;s ink is low</source>
        <translation>インクが少なくなっています</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the printer is offline</source>
        <translation>プリンターがオフラインです</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>connecting to the printer</source>
        <translation>プリンターにつないでいます</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>a cover of the printer is open</source>
        <translation>プリンターのカバーが開いています</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a paper tray is missing</source>
        <translation>用紙トレイがありません</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the output tray is full</source>
        <translation>排紙トレイがいっぱいです</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the job is held</source>
        <translation>印刷は保留されています</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <location filename="../src/records/Kentei.h" line="+33"/>
        <location filename="../src/worksheets/KenteiCard.cpp" line="-126"/>
        <source>上がり</source>
        <translation>上がり</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/worksheets/KenteiCard.cpp" line="+0"/>
        <source>下がり</source>
        <translation>下がり</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/records/RecordCsv.cpp" line="-77"/>
        <location filename="../src/worksheets/KenteiCard.cpp" line="+1"/>
        <source>ばらばら</source>
        <translation>ばらばら</translation>
    </message>
    <message>
        <location filename="../src/worksheets/qt/ChildrenOfRecord.cpp" line="+27"/>
        <source>there is no record yet (%1); it starts when a child with a name does the drill</source>
        <translation>きろくがまだありません（%1）。名前をえらんで九九のれんしゅうをすると、きろくがはじまります</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 cannot be read as a record</source>
        <translation>%1 は、きろくとして読めません</translation>
    </message>
    <message>
        <location filename="../src/records/FactMap.h" line="+37"/>
        <source>もうすこし</source>
        <translation>もうすこし</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>にがて</source>
        <translation>にがて</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>できた</source>
        <translation>できた</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>まだ</source>
        <translation>まだ</translation>
    </message>
    <message>
        <location filename="../src/records/MapChange.cpp" line="+36"/>
        <source>にがてが %1つ へったよ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>できたが %1つ ふえたよ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>、</source>
        <translation type="unfinished">、</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> ほか %1つ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 が にがて</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>九九マップは そのままだよ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/records/store/RecordFile.cpp" line="+34"/>
        <source>シンボリックリンク</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>フォルダー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>名前つきパイプ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ソケット</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>デバイス</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ふつうでないファイル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/records/store/RecordStore.cpp" line="-97"/>
        <source>この子の きろくは もうありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/records/ClassFolder.cpp" line="+35"/>
        <source>this folder cannot be read</source>
        <translation>このフォルダーは読めません</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>more files than a class folder is read for</source>
        <translation>クラスのフォルダーとして読むファイルの数をこえています</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+25"/>
        <source>a link that leads nowhere or round in a loop</source>
        <translation>リンクの先がないか、ループしています</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>a link to a folder is not followed</source>
        <translation>フォルダーへのリンクはたどりません</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a folder too deep in the class folder</source>
        <translation>クラスのフォルダーの中で深すぎるフォルダーです</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>this is not a pupil&apos;s record (not a .csv file)</source>
        <translation>児童のきろくではありません（.csv ファイルではありません）</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+4"/>
        <location line="+13"/>
        <source>this file cannot be read</source>
        <translation>このファイルは読めません</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>this is not a regular file</source>
        <translation>ふつうのファイルではありません</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>this file is larger than a pupil&apos;s record can be (64 MiB)</source>
        <translation>児童のきろくとしては大きすぎます（64 MiB まで）</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>this is not a folder</source>
        <translation>フォルダーではありません</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>this folder does not exist</source>
        <translation>このフォルダーはありません</translation>
    </message>
    <message>
        <location filename="../src/records/ClassRecord.cpp" line="+129"/>
        <location line="+5"/>
        <location line="+5"/>
        <location line="+20"/>
        <source>this is not a pupil&apos;s record</source>
        <translation>児童のきろくではありません</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>a pupil&apos;s record of a later version of Velmora; update Velmora to read it</source>
        <translation>新しい版の Velmora で書かれたきろくです。読むには Velmora を新しくしてください</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>a line of the file is cut short or does not read</source>
        <translation>とちゅうで切れているか、読めない行があります</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>a name in the file is no name (empty, too long, or with a control or invisible character)</source>
        <translation>名前として読めない名前があります（空、長すぎる、または制御文字や見えない文字をふくむ）</translation>
    </message>
    <message>
        <location filename="../src/classwindow/KenteiChartPdf.h" line="+22"/>
        <source>A4 よこ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>B4 よこ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/records/PupilFile.cpp" line="+47"/>
        <source>せんせいへ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/records/store/RecordServer.h" line="+31"/>
        <source>サーバーにつながりません。この パソコンに のこしています</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>サーバーに つながりません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>サーバーの きろくの かたちが ちがいます。この パソコンに のこしています</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>サーバーの きろくの かたちが ちがいます</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/records/store/ServerClass.cpp" line="+100"/>
        <source>%1（%2）</source>
        <translation type="unfinished">%1（%2）</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>サーバーが きめられていません（/etc/xdg/velmora/velmora.conf）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/records/store/ServerSetting.cpp" line="+72"/>
        <source>サーバーの せっていは keyword=value の かたちで かいてください（URI は つかえません）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>サーバーの せっていが よめません（= の ない ことばが あります）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>サーバーの せっていが よめません（&apos; が とじていません）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>サーバーの せっていに password は かけません。パスワードは サーバーの しくみ（~/.pgpass など）に まかせます</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>サーバーの せっていに ; は つかえません</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
