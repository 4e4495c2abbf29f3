<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>velmora</name>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 はフォルダーです</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 を書けません: %2</translation>
    </message>
    <message>
        <source>%1 is not a regular file; it is left as it is</source>
        <translation>%1 はふつうのファイルではないので、そのままにしました</translation>
    </message>
    <message>
        <source>cannot replace %1: it belongs to another user in a shared folder</source>
        <translation>%1 を置きかえられません: 共有フォルダーにある、ほかのユーザーのファイルです</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>フォルダー %1 がありません</translation>
    </message>
    <message>
        <source>cannot write to the folder %1: %2</source>
        <translation>フォルダー %1 に書けません: %2</translation>
    </message>
    <message>
        <source>both sheets must go to one folder</source>
        <translation>問題と答えのプリントは同じフォルダーに書きます</translation>
    </message>
    <message>
        <source>cannot make room for the PDF in memory: %1</source>
        <translation>PDF をつくるメモリーがありません: %1</translation>
    </message>
    <message>
        <source>the PDF for %1 was not made in full</source>
        <translation>%1 の PDF を最後までつくれませんでした</translation>
    </message>
    <message>
        <source>usage: velmora --worksheet PRESET [--tables N,N,...] [--answers] [--no-name] [--output FILE.pdf] [--printer NAME] [--seed N] [--sheets N]</source>
        <translation>使いかた: velmora --worksheet プリント [--tables N,N,...] [--answers] [--no-name] [--output ファイル.pdf] [--printer プリンター] [--seed N] [--sheets N]</translation>
    </message>
    <message>
        <source>the worksheet grid needs rows, columns and glyphs</source>
        <translation>プリントのます目には、行数・列数・文字数が要ります</translation>
    </message>
    <message>
        <source>the worksheet has no columns to place problems in</source>
        <translation>問題をならべる列がありません</translation>
    </message>
    <message>
        <source>choose at least one table from 1 to 9</source>
        <translation>１の段から９の段のうち、ひとつ以上えらんでください</translation>
    </message>
    <message>
        <source>Lays out a one-page worksheet, and its answer sheet when asked, without opening the window.</source>
        <translation>ウィンドウを開かずに、１枚のプリントと、たのまれたときは答えのプリントをつくります。</translation>
    </message>
    <message>
        <source>Presets:</source>
        <translation>プリント:</translation>
    </message>
    <message>
        <source>Options:
  --tables N,N,...      only these tables, 1 to 9, with times-tables, exact-division or
                        hundred-grid; the sheet holds as many problems, in rounds of the chosen facts
  --answers             also print the answer sheet, as a second job
  --no-name             leave out the name field
  --output FILE.pdf     write PDFs on A4 instead of printing; the answer sheet goes
                        to FILE-answers.pdf
  --printer NAME        print on this printer instead of the default one
  --seed N              the same N gives the same sheet again; printed on the sheet as its number
  --sheets N            a class set: N different sheets (1 to 50) from the numbers
                        seed, seed + 1, ...; one PDF or print job of N pages, and one of
                        their N answer sheets
  --help, --version

Without arguments velmora opens its window (F11 shows it full screen, Esc leaves); with
--fullscreen, full screen; with --worksheets, the worksheet window.</source>
        <translation>オプション:
  --tables N,N,...      １から９のうち、この段だけ (times-tables、exact-division、hundred-grid と)。
                        問題の数は同じで、えらんだ問題をくりかえします
  --answers             答えのプリントも、２つめの印刷としてつくります
  --no-name             名前欄をつけません
  --output ファイル.pdf   印刷するかわりに A4 の PDF を書きます。答えのプリントは
                        ファイル-answers.pdf になります
  --printer プリンター    いつものプリンターのかわりに、このプリンターで印刷します
  --seed N              同じ N なら同じプリントがもう一度できます。プリントに番号として出ます
  --sheets N            クラスの分: ちがうプリントを N まい (1〜50) 、番号 seed, seed + 1, … で
                        つくります。N ページの PDF か印刷１つと、N まいの答えのプリント
  --help, --version

引数なしで velmora を起動すると九九れんしゅうのウィンドウが開きます (F11 で全画面、Esc でもどります)。
--fullscreen では全画面で、--worksheets ではプリントのウィンドウが開きます。</translation>
    </message>
    <message>
        <source>unknown option %1; options start with two dashes</source>
        <translation>%1 というオプションはありません。オプションはダッシュ２つではじまります</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>%1 は使えない引数です</translation>
    </message>
    <message>
        <source>unknown option --%1</source>
        <translation>--%1 というオプションはありません</translation>
    </message>
    <message>
        <source>--%1 is given twice</source>
        <translation>--%1 が２回あります</translation>
    </message>
    <message>
        <source>--%1 takes no value</source>
        <translation>--%1 に値はつけません</translation>
    </message>
    <message>
        <source>--%1 needs a value</source>
        <translation>--%1 には値が要ります</translation>
    </message>
    <message>
        <source>say which worksheet with --worksheet PRESET</source>
        <translation>どのプリントか --worksheet プリント でえらんでください</translation>
    </message>
    <message>
        <source>unknown worksheet &quot;%1&quot;; choose %2</source>
        <translation>「%1」というプリントはありません。%2 からえらんでください</translation>
    </message>
    <message>
        <source>--tables goes with times-tables or exact-division only</source>
        <translation>--tables は times-tables か exact-division といっしょにだけ使えます</translation>
    </message>
    <message>
        <source>--tables takes tables from 1 to 9 separated by commas, like 2,5,7</source>
        <translation>--tables には 2,5,7 のように、１から９の段をコンマで区切って書きます</translation>
    </message>
    <message>
        <source>--output and --printer cannot be used together</source>
        <translation>--output と --printer はいっしょに使えません</translation>
    </message>
    <message>
        <source>--output needs a file name</source>
        <translation>--output にはファイル名が要ります</translation>
    </message>
    <message>
        <source>--printer needs a printer&apos;s name</source>
        <translation>--printer にはプリンターの名前が要ります</translation>
    </message>
    <message>
        <source>--seed takes a whole number from 0 to 4294967295</source>
        <translation>--seed には 0 から 4294967295 までの整数を書きます</translation>
    </message>
    <message>
        <source>no printer is installed; write a PDF with --output FILE.pdf instead</source>
        <translation>プリンターがありません。かわりに --output ファイル.pdf で PDF をつくってください</translation>
    </message>
    <message>
        <source>there is no default printer; name one with --printer (%1)</source>
        <translation>いつものプリンターが決まっていません。--printer でえらんでください (%1)</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>標準出力に書けません</translation>
    </message>
    <message>
        <source>the faces for worksheets are missing; install %1</source>
        <translation>プリントの書体がありません。%1 をインストールしてください</translation>
    </message>
    <message>
        <source>wrote %1 and %2</source>
        <translation>%1 と %2 を書きました</translation>
    </message>
    <message>
        <source>wrote %1</source>
        <translation>%1 を書きました</translation>
    </message>
    <message>
        <source>the print service (CUPS) is not running</source>
        <translation>印刷サービス (CUPS) が動いていません</translation>
    </message>
    <message>
        <source>the print service (CUPS) does not answer</source>
        <translation>印刷サービス (CUPS) が答えません</translation>
    </message>
    <message>
        <source>there is no printer named &quot;%1&quot;</source>
        <translation>「%1」というプリンターはありません</translation>
    </message>
    <message>
        <source>no printer is installed</source>
        <translation>プリンターがありません</translation>
    </message>
    <message>
        <source>cannot draw the sheet</source>
        <translation>プリントをかけません</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;</source>
        <translation>「%1」を書けません</translation>
    </message>
    <message>
        <source>cannot print on &quot;%1&quot;</source>
        <translation>「%1」で印刷できません</translation>
    </message>
    <message>
        <source>cannot finish the sheet</source>
        <translation>プリントを最後までつくれません</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; did not take the sheet: %2</source>
        <translation>プリンター「%1」がプリントを受けとりませんでした: %2</translation>
    </message>
    <message>
        <source>the chosen tables, one factor blank</source>
        <translation>えらんだ段のかけ算、かける数かかけられる数が□</translation>
    </message>
    <message>
        <source>divisions by the chosen tables</source>
        <translation>えらんだ段でわるわり算</translation>
    </message>
    <message>
        <source>the 81 multiplications 1 x 1 to 9 x 9, one factor blank</source>
        <translation>1×1 から 9×9 までの81題、かける数かかけられる数が□</translation>
    </message>
    <message>
        <source>90 divisions without remainder</source>
        <translation>余りのないわり算90題</translation>
    </message>
    <message>
        <source>100 divisions with a remainder</source>
        <translation>余りのあるわり算100題</translation>
    </message>
    <message>
        <source>the 100 hard divisions</source>
        <translation>難しいわり算100題</translation>
    </message>
    <message>
        <source>--sheets takes a number of sheets from 1 to 50</source>
        <translation>--sheets には 1 から 50 までのまい数を書きます</translation>
    </message>
    <message>
        <source>no printer is installed; save a PDF instead</source>
        <translation>プリンターがありません。かわりに PDF に保存してください</translation>
    </message>
    <message>
        <source>100マス計算: a 10 x 10 grid of products against the clock</source>
        <translation>100マス計算: 10×10 のます目に九九の答えを書く、時間をはかる計算</translation>
    </message>
    <message>
        <source>the print service&apos;s library is missing; install libcups2</source>
        <translation>印刷サービスのライブラリーがありません。libcups2 をインストールしてください</translation>
    </message>
    <message>
        <source>cannot write %1: another program keeps writing in its folder</source>
        <translation>%1 を書けません: ほかのプログラムがそのフォルダーに書きつづけています</translation>
    </message>
    <message>
        <source>%1 and %2 are the same file</source>
        <translation>%1 と %2 は同じファイルです</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>標準出力に書けません: %1</translation>
    </message>
    <message>
        <source>--output - writes one sheet to standard output; --answers needs a file name</source>
        <translation>--output - は1枚だけを標準出力に書きます。--answers にはファイル名が要ります</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; did not print job %2: %3</source>
        <translation>プリンター「%1」はジョブ %2 を印刷しませんでした: %3</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; took the worksheet as job %2 but not the answer sheet: %3</source>
        <translation>プリンター「%1」はプリントをジョブ %2 として受けつけましたが、答えのプリントは受けつけませんでした: %3</translation>
    </message>
    <message>
        <source>sent the worksheet to %1 as job %2</source>
        <translation>プリントを %1 にジョブ %2 として送りました</translation>
    </message>
    <message>
        <source>sent the answer sheet to %1 as job %2</source>
        <translation>答えのプリントを %1 にジョブ %2 として送りました</translation>
    </message>
    <message>
        <source>; it waits: %1</source>
        <translation>。印刷を待っています: %1</translation>
    </message>
    <message>
        <source>; whether it prints is not known: %1</source>
        <translation>。印刷されるかどうかわかりません: %1</translation>
    </message>
    <message>
        <source>standard output is closed</source>
        <translation>標準出力が閉じています</translation>
    </message>
    <message>
        <source>standard output is a terminal; redirect it to a file</source>
        <translation>標準出力が端末です。ファイルにリダイレクトしてください</translation>
    </message>
    <message>
        <source>cannot replace %1: its access list could not be copied (%2); it is left as it is</source>
        <translation>%1 を置きかえられません: アクセスリストをコピーできませんでした (%2)。ファイルはそのままです</translation>
    </message>
    <message>
        <source>cannot replace %1: its extended attribute %2 could not be copied (%3); it is left as it is</source>
        <translation>%1 を置きかえられません: 拡張属性 %2 をコピーできませんでした (%3)。ファイルはそのままです</translation>
    </message>
    <message>
        <source>cannot write to the folder %1: it must be readable as well as writable</source>
        <translation>フォルダー %1 に書けません: 書きこめるだけでなく読めるフォルダーでなければなりません</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; is gone: its queue was removed while the sheets were sent</source>
        <translation>「%1」のプリンターはもうありません: プリントを送っているあいだにキューが消されました</translation>
    </message>
</context>
</TS>
