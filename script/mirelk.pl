#!/usr/bin/perl
# mirelk.pl: a jumbled-words generator favoring ZJQXKVBPGWYFMCU, for Morse-code
# practice. It writes lines of twelve items (words rich in those letters, mixed
# with common words and radio abbreviations, now and then punctuated, numbered,
# spelled backwards or joined by random letter groups and call signs) until
# the output file reaches the size asked for. The text is meant as input for
# Morse-code audio generators. On Windows it asks for its settings.
package main;

use strict;
use warnings;
use Getopt::Long;
use File::stat;
use List::MoreUtils ();    # loaded, never called: it brings its native library along
use Fcntl qw(O_WRONLY O_CREAT O_EXCL);

our $VERSION = '2015-11-22';

our @all_letters = qw(q w e r t y u i o p a s d f g h j k l z x c v b n m);
our @all_nums    = qw(0 1 2 3 4 5 6 7 8 9);
our @puncts      = ('.', ',', ':', '?', '-', ';', '/', '!', '"', '@', '(', ')');
our @all_chars   = (@all_letters, @all_nums, @puncts);

# The pools, the common words and the pool order are data at the end of this
# file.
our (@Z_words, @J_words, @Q_words, @X_words, @K_words, @V_words, @B_words, @P_words,
    @G_words, @W_words, @Y_words, @F_words, @M_words, @C_words, @U_words, @words_common);

sub main {
    my %set = (
        max_filesize => 250,
        path         => './morse.txt',
        punc         => 5,
        numr         => 7,
        back         => 11,
        rand         => 19,
        help_flag    => 0,
    );
    read_options(\%set);
    quick_help() if $set{help_flag};
    my $windoze_flag = $^O =~ /MSWin/;
    ask_settings(\*STDIN, \%set) if $windoze_flag;
    my $limit = $set{max_filesize} * 1024;

    my @items = jumbled_items(@set{qw(punc numr back rand)});
    write_output($set{path}, $limit, \@items, $windoze_flag);
    return;
}

# Getopt::Long in its default configuration: bad options are warned about and
# the run goes on with the settings it could read.
sub read_options {
    my ($set) = @_;
    GetOptions(
        'size=i' => \$set->{max_filesize},
        'path=s' => \$set->{path},
        'othr=i' => \$set->{punc},
        'numr=i' => \$set->{numr},
        'back=i' => \$set->{back},
        'rand=i' => \$set->{rand},
        'help'   => \$set->{help_flag},
    );
    return;
}

sub quick_help {
    my @lines = (
        '    ',
        'USAGE:',
        "$0 [ options ]",
        '  ',
        'OPTIONS:',
        '--s[ize]    Output filesize in kB.',
        '--p[ath]    Output filepath.',
        '--o[thr]    Include other symbols (punctuation) every Nth word on average. Zero = off.',
        '--b[ack]    Include backwards speelings every Nth word on average. Zero = off. ',
        '--r[and]    Include random gobbledegook evern Nth word on average. Zero = off.',
        '--h[elp]    This message',
        '',
        'EXAMPLES (long):',
        "  mirelk.pl --path '/media/ramdisk/foo.txt' --size 250 --othr 0 --numr 0 --back 0 --rand 0",
        "  mirelk.pl --path '/media/ramdisk/bar.txt' --size 100 --othr 3 --numr 4 --back 5 --rand 6",
        '  ',
        'EXAMPLE (short):',
        "  mirelk.pl --path '~/morse.txt' --s 50 --o 6 --n 7 --b 8 --r 9",
        '  ',
        'DEFAULTS:',
        "  mirelk.pl --path './morse.txt' --size 120 --othr 5 --numr 7 --back 11 --rand 19",
        '  ',
        '  ',
    );
    print map { "$_\n" } @lines;
    return;
}

# The banner and the six questions, answered one line each from $in. An answer
# that fails its test (an empty one, or nothing at the end of the input) keeps
# the setting as it is.
sub ask_settings {
    my ($in, $set) = @_;
    local $| = 1;    # each prompt must show before its answer is read
    print "mirelk.pl by WV7XJ, version $VERSION\n";
    print "\nEnter user options (default value)...\n";

    my $answer = _ask($in, "Output filename ('$set->{path}'): ");
    $set->{path} = $answer if $answer =~ /[A-Za-z]/;
    $answer = _ask($in, "Output filesize in kB ($set->{max_filesize}): ");
    $set->{max_filesize} = _leading_number($answer) if $answer =~ /[0-9]/;
    for my $q (
        [punc => 'Punctuation? (5): '],
        [numr => 'Numerals? (7): '],
        [back => 'Reverse spellings? (11): '],
        [rand => 'Random garbage groups? (19): '],
    ) {
        $answer = _ask($in, $q->[1]);
        $set->{ $q->[0] } = _leading_number($answer) if $answer =~ /[0-9]/;
    }
    print "\n";
    return;
}

sub _ask {
    my ($in, $prompt) = @_;
    print $prompt;
    my $line = <$in>;
    return '' unless defined $line;
    $line =~ s/\r?\n\z//;
    return $line;
}

# The decimal number the answer begins with ("12 please" is 12), else 0.
sub _leading_number {
    my ($text) = @_;
    return $text =~ /\A\s*([-+]?(?:[0-9]+(?:\.[0-9]*)?|\.[0-9]+)(?:[eE][-+]?[0-9]+)?)/ ? $1 + 0 : 0;
}

# A coin that shows heads a little more than half of the time, as it always has.
sub flip_coin {
    return rand(10) <= 5;
}

# A shuffled copy of the list. (A swap through a temporary is nearly twice as
# fast as a slice swap, and the pools hold over 100,000 words.)
sub jumble {
    my @list = @_;
    for (my $i = $#list; $i > 0; $i--) {
        my $j = int rand($i + 1);
        next if $j == $i;
        my $item = $list[$i];
        $list[$i] = $list[$j];
        $list[$j] = $item;
    }
    return @list;
}

# The working list: the first L words of each shuffled pool, L being the size
# of the smallest pool, the pools taken in the order of the favoured letters.
sub working_list {
    my @pools = map { [ jumble(@$_) ] } pools();
    my ($least) = sort { $a <=> $b } map { $#$_ } @pools;
    return map { @$_[ 0 .. $least ] } @pools;
}

# Calls $change with the list and each index that the rate's divisor (the
# integer part of its absolute value) divides, from the last index down to 1.
# A divisor of 0 is off. Returns the number of indices visited.
sub _every_nth {
    my ($words, $rate, $change) = @_;
    my $divisor = int abs $rate;
    return 0 if $divisor == 0;
    my $visited = 0;
    for (my $i = $#$words - $#$words % $divisor; $i > 0; $i -= $divisor) {
        $change->($words, $i);
        $visited++;
    }
    return $visited;
}

sub punctuate {
    my ($words, $rate) = @_;
    return _every_nth($words, $rate, sub { $_[0][ $_[1] ] .= $puncts[ rand @puncts ] });
}

sub numerate {
    my ($words, $rate) = @_;
    return _every_nth($words, $rate, sub { $_[0][ $_[1] ] .= ' ' . _random_number() });
}

sub _random_number {
    my $k = int rand 99;
    $k *= int rand 9 if rand(1) > 0.5;
    $k *= int rand 9 if rand(1) > 0.5;
    $k += int rand 9 if rand(1) > 0.5;
    return $k;
}

sub backwards {
    my ($words, $rate) = @_;
    return _every_nth($words, $rate, sub { $_[0][ $_[1] ] = reverse $_[0][ $_[1] ] });
}

# Inserts a nonsense group or a call sign before each index reached; going
# downward keeps the lower indices in place.
sub gobbledegook {
    my ($words, $rate) = @_;
    return _every_nth($words, $rate,
        sub { splice @{ $_[0] }, $_[1], 0, flip_coin() ? nonsense(4) : random_callsign() });
}

# 2 to $spread + 1 characters of all kinds.
sub nonsense {
    my ($spread) = @_;
    my $length = 2 + int rand $spread;
    return join '', map { $all_chars[ rand @all_chars ] } 1 .. $length;
}

# One or two letters and a digit, then one to three letters; a one-letter
# prefix always gets at least two letters after the digit.
sub random_callsign {
    my $prefix = _random_letter();
    $prefix .= _random_letter() if flip_coin();
    $prefix .= $all_nums[ rand @all_nums ];
    my $suffix = _random_letter();
    $suffix .= _random_letter() if flip_coin();
    $suffix .= _random_letter() if flip_coin();
    $suffix .= _random_letter() if length($prefix) == 2 && length($suffix) == 1;
    return uc($prefix . $suffix);
}

sub _random_letter {
    return $all_letters[ rand @all_letters ];
}

# The working list after the four changes, without duplicates, sorted by byte
# value.
sub jumbled_items {
    my ($punc, $numr, $back, $rand) = @_;
    my @words = working_list();
    punctuate(\@words, $punc);
    numerate(\@words, $numr);
    backwards(\@words, $back);
    gobbledegook(\@words, $rand);
    my %seen;
    my @unique = grep { !$seen{$_}++ } @words;
    return sort @unique;
}

# Writes lines of twelve items until the output reaches $limit bytes. The size
# seen is the file system's size of the open file, so it grows a buffer at a
# time; an output that is not a regular file (a device, a pipe) never grows, so
# there the bytes written are counted instead.
sub write_output {
    my ($path, $limit, $items, $pause) = @_;
    my ($fh, $tmp) = _open_output($path);
    my $regular = -f $fh;
    my $written = 0;
    my @jumble;
    while (($regular ? stat($fh)->size : $written) < $limit) {
        my $line = '';
        for (1 .. 12) {
            @jumble = (jumble(@$items), @words_common) unless @jumble;
            $line .= shift(@jumble) . ' ';
        }
        $line =~ s/\s+/ /g;
        print {$fh} $line, "\n" or _fail_output($fh, $tmp, "can't write $path: $!\n");
        $written += length($line) + 1;
    }
    print "All done.\n";
    sleep 3 if $pause;
    close $fh or _fail_output(undef, $tmp, "can't write $path: $!\n");
    if (defined $tmp) {
        rename $tmp, $path or _fail_output(undef, $tmp, "can't rename $tmp to $path: $!\n");
    }
    return;
}

# Opens the output. A new or regular file is written under "<path>.<pid>" and
# renamed over the path once it is complete, so that a failed run never leaves
# a half-written file under the final name nor loses the previous one.
# Symbolic links, devices and pipes are opened in place, as they always were.
# Returns the handle and the temporary name, if any.
sub _open_output {
    my ($path) = @_;
    my $oops = "Oops! Cannot open '$path' for writing.\n";
    if (-l $path || (-e $path && !-f _)) {
        open my $fh, '>', $path or die $oops;
        return ($fh, undef);
    }
    die $oops if $path eq '' || (-e $path && !-w _);
    my $tmp = "$path.$$";
    sysopen my $fh, $tmp, O_WRONLY | O_CREAT | O_EXCL, 0666 or die $oops;
    chmod stat($path)->mode & 07777, $tmp if -f $path;
    return ($fh, $tmp);
}

sub _fail_output {
    my ($fh, $tmp, $message) = @_;
    close $fh if $fh;
    unlink $tmp if defined $tmp;
    die $message;
}

# BEGIN WORD LISTS
# Written by tools/make-word-pools: do not edit by hand. Each pool holds the
# words of 1 to 7 letters a to z that contain its letter, from the word list
# of the Debian package wamerican-huge 2020.12.07-2 (SCOWL). Pool sizes:
#   Z  1,985  ablaze abrazo abrazos
#   J  1,434  abject abjects abjoint
#   Q    725  acequia acquest acquire
#   X  1,497  abaxial abaxile abraxas
#   K  6,733  aback abaka abakas
#   V  3,810  abbrev abbrevs above
#   B  8,962  ab aba abac
#   P 11,482  abamp abamps abrupt
#   G 11,168  aahing aargh aarrgh
#   W  5,298  ablow abwatt abwatts
#   Y  8,423  abaya abayas abbacy
#   F  5,697  abaft abfarad acetify
#   M 11,399  abamp abamps abdomen
#   C 13,093  abac abaca abacas
#   U 15,053  abacus abattu abature
#   106,759 entries, 61,227 distinct words
# The word list's copyright notice and licence:
#
#   This package was debianized by David Coe <davidc@debian.org>
#   on Sun, 15 Jun 2003.
#
#   SCOWL (Spell Checker Oriented Word Lists) is a collection of
#   English word lists maintained by Kevin Atkinson
#   <kevina@users.sourceforge.net>
#
#   It was downloaded from:
#   http://prdownloads.sourceforge.net/wordlist/scowl-5.tar.gz
#
#   SF project page:
#   http://wordlist.sourceforge.net/
#
#   Copyright: (extracted from the SCOWL README file):
#
#   The collective work is Copyright 2000-2011 by Kevin Atkinson as well
#   as any of the copyrights mentioned below:
#
#     Copyright 2000-2011 by Kevin Atkinson
#
#     Permission to use, copy, modify, distribute and sell these word
#     lists, the associated scripts, the output created from the scripts,
#     and its documentation for any purpose is hereby granted without fee,
#     provided that the above copyright notice appears in all copies and
#     that both that copyright notice and this permission notice appear in
#     supporting documentation. Kevin Atkinson makes no representations
#     about the suitability of this array for any purpose. It is provided
#     "as is" without express or implied warranty.
#
#   Alan Beale <biljir@pobox.com> also deserves special credit as he has,
#   in addition to providing the 12Dicts package and being a major
#   contributor to the ENABLE word list, given me an incredible amount of
#   feedback and created a number of special lists (those found in the
#   Supplement) in order to help improve the overall quality of SCOWL.
#
#   The 10 level includes the 1000 most common English words (according to
#   the Moby (TM) Words II [MWords] package), a subset of the 1000 most
#   common words on the Internet (again, according to Moby Words II), and
#   frequently class 16 from Brian Kelk's "UK English Wordlist
#   with Frequency Classification".
#
#   The MWords package was explicitly placed in the public domain:
#
#       The Moby lexicon project is complete and has
#       been place into the public domain. Use, sell,
#       rework, excerpt and use in any way on any platform.
#
#       Placing this material on internal or public servers is
#       also encouraged. The compiler is not aware of any
#       export restrictions so freely distribute world-wide.
#
#       You can verify the public domain status by contacting
#
#       Grady Ward
#       3449 Martha Ct.
#       Arcata, CA  95521-4884
#
#       grady@netcom.com
#       grady@northcoast.com
#
#   The "UK English Wordlist With Frequency Classification" is also in the
#   Public Domain:
#
#     Date: Sat, 08 Jul 2000 20:27:21 +0100
#     From: Brian Kelk <Brian.Kelk@cl.cam.ac.uk>
#
#     > I was wondering what the copyright status of your "UK English
#     > Wordlist With Frequency Classification" word list as it seems to
#     > be lacking any copyright notice.
#
#     There were many many sources in total, but any text marked
#     "copyright" was avoided. Locally-written documentation was one
#     source. An earlier version of the list resided in a filespace called
#     PUBLIC on the University mainframe, because it was considered public
#     domain.
#
#     Date: Tue, 11 Jul 2000 19:31:34 +0100
#
#     > So are you saying your word list is also in the public domain?
#
#     That is the intention.
#
#   The 20 level includes frequency classes 7-15 from Brian's word list.
#
#   The 35 level includes frequency classes 2-6 and words appearing in at
#   least 11 of 12 dictionaries as indicated in the 12Dicts package.  All
#   words from the 12Dicts package have had likely inflections added via
#   my inflection database.
#
#   The 12Dicts package and Supplement is in the Public Domain.
#
#   The WordNet database, which was used in the creation of the
#   Inflections database, is under the following copyright:
#
#     This software and database is being provided to you, the LICENSEE,
#     by Princeton University under the following license.  By obtaining,
#     using and/or copying this software and database, you agree that you
#     have read, understood, and will comply with these terms and
#     conditions.:
#
#     Permission to use, copy, modify and distribute this software and
#     database and its documentation for any purpose and without fee or
#     royalty is hereby granted, provided that you agree to comply with
#     the following copyright notice and statements, including the
#     disclaimer, and that the same appear on ALL copies of the software,
#     database and documentation, including modifications that you make
#     for internal use or for distribution.
#
#     WordNet 1.6 Copyright 1997 by Princeton University.  All rights
#     reserved.
#
#     THIS SOFTWARE AND DATABASE IS PROVIDED "AS IS" AND PRINCETON
#     UNIVERSITY MAKES NO REPRESENTATIONS OR WARRANTIES, EXPRESS OR
#     IMPLIED.  BY WAY OF EXAMPLE, BUT NOT LIMITATION, PRINCETON
#     UNIVERSITY MAKES NO REPRESENTATIONS OR WARRANTIES OF MERCHANT-
#     ABILITY OR FITNESS FOR ANY PARTICULAR PURPOSE OR THAT THE USE OF THE
#     LICENSED SOFTWARE, DATABASE OR DOCUMENTATION WILL NOT INFRINGE ANY
#     THIRD PARTY PATENTS, COPYRIGHTS, TRADEMARKS OR OTHER RIGHTS.
#
#     The name of Princeton University or Princeton may not be used in
#     advertising or publicity pertaining to distribution of the software
#     and/or database.  Title to copyright in this software, database and
#     any associated documentation shall at all times remain with
#     Princeton University and LICENSEE agrees to preserve same.
#
#   The 40 level includes words from Alan's 3esl list found in version 4.0
#   of his 12dicts package.  Like his other stuff the 3esl list is also in the
#   public domain.
#
#   The 50 level includes Brian's frequency class 1, words words appearing
#   in at least 5 of 12 of the dictionaries as indicated in the 12Dicts
#   package, and uppercase words in at least 4 of the previous 12
#   dictionaries.  A decent number of proper names is also included: The
#   top 1000 male, female, and Last names from the 1990 Census report; a
#   list of names sent to me by Alan Beale; and a few names that I added
#   myself.  Finally a small list of abbreviations not commonly found in
#   other word lists is included.
#
#   The name files form the Census report is a government document which I
#   don't think can be copyrighted.
#
#   The file special-jargon.50 uses common.lst and word.lst from the
#   "Unofficial Jargon File Word Lists" which is derived from "The Jargon
#   File".  All of which is in the Public Domain.  This file also contain
#   a few extra UNIX terms which are found in the file "unix-terms" in the
#   special/ directory.
#
#   The 55 level includes words from Alan's 2of4brif list found in version
#   4.0 of his 12dicts package.  Like his other stuff the 2of4brif is also
#   in the public domain.
#
#   The 60 level includes all words appearing in at least 2 of the 12
#   dictionaries as indicated by the 12Dicts package.
#
#   The 70 level includes Brian's frequency class 0 and the 74,550 common
#   dictionary words from the MWords package.  The common dictionary words,
#   like those from the 12Dicts package, have had all likely inflections
#   added.  The 70 level also included the 5desk list from version 4.0 of
#   the 12Dics package which is the public domain.
#
#   The 80 level includes the ENABLE word list, all the lists in the
#   ENABLE supplement package (except for ABLE), the "UK Advanced Cryptics
#   Dictionary" (UKACD), the list of signature words in from YAWL package,
#   and the 10,196 places list from the MWords package.
#
#   The ENABLE package, mainted by M\Cooper <thegrendel@theriver.com>,
#   is in the Public Domain:
#
#     The ENABLE master word list, WORD.LST, is herewith formally released
#     into the Public Domain. Anyone is free to use it or distribute it in
#     any manner they see fit. No fee or registration is required for its
#     use nor are "contributions" solicited (if you feel you absolutely
#     must contribute something for your own peace of mind, the authors of
#     the ENABLE list ask that you make a donation on their behalf to your
#     favorite charity). This word list is our gift to the Scrabble
#     community, as an alternate to "official" word lists. Game designers
#     may feel free to incorporate the WORD.LST into their games. Please
#     mention the source and credit us as originators of the list. Note
#     that if you, as a game designer, use the WORD.LST in your product,
#     you may still copyright and protect your product, but you may *not*
#     legally copyright or in any way restrict redistribution of the
#     WORD.LST portion of your product. This *may* under law restrict your
#     rights to restrict your users' rights, but that is only fair.
#
#   UKACD, by J Ross Beresford <ross@bryson.demon.co.uk>, is under the
#   following copyright:
#
#     Copyright (c) J Ross Beresford 1993-1999. All Rights Reserved.
#
#     The following restriction is placed on the use of this publication:
#     if The UK Advanced Cryptics Dictionary is used in a software package
#     or redistributed in any form, the copyright notice must be
#     prominently displayed and the text of this document must be included
#     verbatim.
#
#     There are no other restrictions: I would like to see the list
#     distributed as widely as possible.
#
#   The 95 level includes the 354,984 single words, 256,772 compound
#   words, 4,946 female names and the 3,897 male names, and 21,986 names
#   from the MWords package, ABLE.LST from the ENABLE Supplement, and some
#   additional words found in my part-of-speech database that were not
#   found anywhere else.
#
#   Accent information was taken from UKACD.
#
#   My VARCON package was used to create the American, British, and
#   Canadian word list.
#
#   Since the original word lists used used in the VARCON package came
#   from the Ispell distribution they are under the Ispell copyright:
#
#     Copyright 1993, Geoff Kuenning, Granada Hills, CA
#     All rights reserved.
#
#     Redistribution and use in source and binary forms, with or without
#     modification, are permitted provided that the following conditions
#     are met:
#
#     1. Redistributions of source code must retain the above copyright
#        notice, this list of conditions and the following disclaimer.
#     2. Redistributions in binary form must reproduce the above copyright
#        notice, this list of conditions and the following disclaimer in the
#        documentation and/or other materials provided with the distribution.
#     3. All modifications to the source code must be clearly marked as
#        such.  Binary redistributions based on modified source code
#        must be clearly marked as modified versions in the documentation
#        and/or other materials provided with the distribution.
#     (clause 4 removed with permission from Geoff Kuenning)
#     5. The name of Geoff Kuenning may not be used to endorse or promote
#        products derived from this software without specific prior
#        written permission.
#
#     THIS SOFTWARE IS PROVIDED BY GEOFF KUENNING AND CONTRIBUTORS ``AS
#     IS'' AND ANY EXPRESS OR IMPLIED WARRANTIES, INCLUDING, BUT NOT
#     LIMITED TO, THE IMPLIED WARRANTIES OF MERCHANTABILITY AND FITNESS
#     FOR A PARTICULAR PURPOSE ARE DISCLAIMED.  IN NO EVENT SHALL GEOFF
#     KUENNING OR CONTRIBUTORS BE LIABLE FOR ANY DIRECT, INDIRECT,
#     INCIDENTAL, SPECIAL, EXEMPLARY, OR CONSEQUENTIAL DAMAGES (INCLUDING,
#     BUT NOT LIMITED TO, PROCUREMENT OF SUBSTITUTE GOODS OR SERVICES;
#     LOSS OF USE, DATA, OR PROFITS; OR BUSINESS INTERRUPTION) HOWEVER
#     CAUSED AND ON ANY THEORY OF LIABILITY, WHETHER IN CONTRACT, STRICT
#     LIABILITY, OR TORT (INCLUDING NEGLIGENCE OR OTHERWISE) ARISING IN
#     ANY WAY OUT OF THE USE OF THIS SOFTWARE, EVEN IF ADVISED OF THE
#     POSSIBILITY OF SUCH DAMAGE.
#
# Each list is one string split at run time: compiled as a here-document
# it loads faster than as a qw() list (bench/README.md).
@Z_words = split ' ', <<'END';
ablaze abrazo abrazos abuzz adonize adoze adz adze adzed adzes adzing adzuki
adzukis agatize agaze agazed agenize agnize agnized agnizes agonize agrize
aguize aizle aizles albizia alcorza alizari alteza altezza amaze amazed amazes
amazing amazon amazons analyze anodize anziani apozem apozems apprize arabize
assize assized assizer assizes atheize atomize avize avized avizes avizing
azalea azaleas azan azans azerty azide azides azido azimuth azine azines
azione aziones azlon azlons azo azoic azole azoles azolla azon azonal azonic
azons azote azoted azotes azoth azoths azotic azotize azotous azulejo azure
azurean azures azurine azurite azury azygos azygous azygy azym azyme azymes
azymite azymous azyms baiza baizas baize baized baizes baizing banzai banzais
baptize baraza barazas bazaar bazaars bazar bazars bazazz bazodee bazoo
bazooka bazooms bazoos bazouki bedaze bedazed bedazes bedizen beezer beezers
begaze begazed begazes bemazed benzal benzene benzil benzin benzine benzins
benzoic benzoin benzol benzole benzols benzoyl benzyl benzyls bez bezant
bezants bezazz bezel bezels bezes bezil bezils bezique bezoar bezoars bezzant
bezzazz bezzle bezzled bezzles biz bizarre bizarro bizazz bize bizes biznaga
bizonal bizone bizones bizzazz bizzes blaize blaze blazed blazer blazers
blazes blazing blazon blazons blintz blintze blitz blitzed blitzer blitzes
blowze blowzed blowzes blowzy bonanza bonza bonze bonzer bonzes booze boozed
boozer boozers boozes boozey boozier boozily boozing boozy borazon bortz
bortzes borzoi borzois bozo bozos braize braizes braza brazas braze brazed
brazen brazens brazer brazers brazes brazier brazil brazils brazing breeze
breezed breezes breezy britzka bromize bronze bronzed bronzen bronzer bronzes
bronzy brulzie buaze buazes buzuki buzukia buzukis buzz buzzard buzzcut buzzed
buzzer buzzers buzzes buzzing buzzsaw buzzwig buzzy bwazi bwazis byzant
byzants cabezon cadenza calzone calzoni camize canzona canzone canzoni capiz
capizes capsize cazique chalaza chalaze chalutz chametz chazan chazans chazzan
chazzen chez chintz chintzy chiz chized chizes chizing chizz chizzed chizzes
chometz chorizo chutzpa citizen cloze clozes coalize cobza cobzas cognize
colza colzas corozo corozos coryza coryzal coryzas coz coze cozed cozen
cozened cozener cozens cozes cozey cozeys cozie cozied cozier cozies coziest
cozily cozing cozy cozying cozzes craze crazed crazes crazier crazies crazily
crazing crazy croze crozer crozers crozes crozier cruzado cuz cyanize cyclize
czapka czapkas czar czardas czardom czarina czarism czarist czars damozel
darzi darzis daze dazed dazedly dazer dazers dazes dazing dazzle dazzled
dazzler dazzles defroze defuze defuzed defuzes deglaze denizen deutzia dezinc
dezincs dialyze diarize diazin diazine diazins diazo diazoes diazole diazos
ditz ditzes ditzier ditzy dizain dizains dizen dizened dizens dizzard dizzied
dizzier dizzies dizzily dizzy dockize donzel donzels doozer doozers doozie
doozies doozy dorize dorized dorizes doz doze dozed dozen dozened dozens
dozenth dozer dozers dozes dozier doziest dozily dozing dozings dozy drazel
drazels drizzle drizzly dualize durzi durzis dz dzeren dzerens dzho dzhos dzo
dzos ebonize echoize ectozoa eczema eczemas egotize elegize emblaze endozoa
enfroze entozoa entrez enzian enzians enzone enzoned enzones enzym enzyme
enzymes enzymic enzyms epazote epizoa epizoan epizoic epizoon erotize ersatz
evzone evzones fahlerz fanzine faze fazed fazenda fazes fazing feaze feazed
feazes feazing feeze feezed feezes feezing fez fezes fezzed fezzes fezzy
filazer fiz fizgig fizgigs fizz fizzed fizzer fizzers fizzes fizzgig fizzier
fizzily fizzing fizzle fizzled fizzler fizzles fizzy floozie floozy foozle
foozled foozler foozles forzati forzato fozier foziest fozy franzy frazil
frazils frazzle freeze freezer freezes frenzy frieze friezed friezes fritz
fritzes frize frized frizer frizers frizes frizing frizz frizzed frizzer
frizzes frizzle frizzly frizzy frouzy frowzy froze frozen furze furzes furzier
furzy futz futzed futzes futzing fuze fuzed fuzee fuzees fuzes fuzil fuzils
fuzing fuzz fuzzbox fuzzed fuzzes fuzzier fuzzily fuzzing fuzzy gallize gauze
gauzes gauzier gauzily gauzy gaz gazabo gazabos gazal gazals gazania gazar
gazars gaze gazebo gazebos gazed gazeful gazel gazelle gazels gazer gazers
gazes gazette gazing gazon gazons gazoo gazooka gazoos gazump gazumps gazy
geez geezer geezers genizah ghazal ghazals ghazel ghazels ghazi ghazies ghazis
ginzo ginzoes ginzos gizmo gizmos gizz gizzard glaze glazed glazen glazer
glazers glazes glazier glazily glazing glazy glitz glitzed glitzes glitzy
gloze glozed glozes glozing gonzo gozzan gozzans graze grazed grazer grazers
grazes grazier grazing grecize grize grizes grizzle grizzly grosz grosze
groszy guereza guizer guizers gutzer gutzers guzzle guzzled guzzler guzzles
gyoza gyozas hafiz hafizes halutz hametz hamza hamzah hamzahs hamzas hazan
hazanim hazans hazard hazards haze hazed hazel hazelly hazels hazer hazers
hazes hazier haziest hazily hazing hazings hazmat hazmats hazy hazzan hazzans
heeze heezed heezes heezie heezies heezing heroize hertz hertzes hiziki
hizikis hizz hoatzin hometz horizon howzat howzats humbuzz hutzpa hutzpah
hutzpas huzoor huzoors huzza huzzaed huzzah huzzahs huzzas iconize idolize
imblaze iodize iodized iodizer iodizes ionize ionized ionizer ionizes iridize
ironize isozyme itemize izar izard izards izars izba izbas izzard izzards
izzat jacuzzi janizar jazz jazzbo jazzbos jazzed jazzer jazzers jazzes jazzier
jazzily jazzing jazzish jazzman jazzmen jazzy jeez jezail jezails jezebel jizz
jizzes kaizen kameez kanzu kanzus karzies karzy kazi kazis kazoo kazoos khazen
khazens kibbitz kibbutz kibitz kirghiz klezmer klutz klutzes klutzy kolhoz
kolhozy kolkhoz kolkoz kolkozy krantz kranz kranzes kreuzer kudzu kudzus
kunzite kuvasz kuzu kwanza kwanzas kyanize laicize lairize lazar lazaret
lazars laze lazed lazes lazied lazier lazies laziest lazily lazing lazuli
lazulis lazy lazybed lazying lazyish lazzi lazzo lez lezes lezzes lezzie
lezzies lezzy lionize lizard lizards lozenge lozengy lutz lutzes luz luzzes
machzor madzoon mahzor mahzors maize maizes mamzer mamzers matza matzah
matzahs matzas matzo matzoh matzohs matzoon matzos matzot matzoth mazard
mazards maze mazed mazedly mazeful mazer mazers mazes mazhbi mazhbis mazier
maziest mazily mazing mazout mazuma mazumas mazurka mazut mazy mazzard meazel
meazels menazon mestiza mestizo metazoa mezail mezails mezcal mezcals meze
mezes mezquit mezuza mezuzah mezuzas mezuzot mezze mezzes mezzo mezzos midsize
miltz miltzes mirza mirzas mitzvah miz mize mizen mizens mizmaze mizuna
mizunas mizz mizzen mizzens mizzle mizzled mizzles mizzly momzer momzers motza
motzas moz moze mozed mozes mozetta mozette mozing mozo mozos mozz mozzes
mozzie mozzies mozzle muezzin muzak muzaky muzhik muzhiks muzjik muzjiks muzz
muzzier muzzily muzzle muzzled muzzler muzzles muzzy mythize mzee mzees mzungu
mzungus naze nazes nazi nazify nazir nazirs nazis neeze neezed neezes neezing
nertz netizen niggaz nizam nizams nonzero nozzer nozzers nozzle nozzles nudzh
nudzhed nudzhes nuzzer nuzzers nuzzle nuzzled nuzzler nuzzles nyanza nyanzas
obelize odorize odzooks ooze oozed oozes oozier ooziest oozily oozing oozy
organza orzo orzos outgaze outsize ouzel ouzels ouzo ouzos oxazine oxidize
oyez oyezes oz ozaenas ozalid ozalids ozeki ozekis ozena ozonate ozone ozones
ozonic ozonide ozonize ozonous paczki palazzi palazzo panzer panzers parazoa
patzer patzers pazazz pazzazz peaze peazed peazes peazing pectize peize peized
peizes peizing peptize pezant pezants phiz phizes phizog phizogs phizzes
piazza piazzas piazze piezo pizazz pizazzy pize pizes pizz pizza pizzas pizzaz
pizzazz pizzle pizzles plaza plazas plotz plotzed plotzes podzol podzols
poetize potzer potzers poz pozz pozzies pozzy pretzel previze prez prezes
prezzes prezzie prize prized prizer prizers prizes prizing putz putzed putzes
putzing puzzle puzzled puzzler puzzles pzazz quartz quartzy queazy quetzal
quezal quezals quinze quiz quizes quizzed quizzer quizzes raze razed razee
razeed razees razer razers razes razing razoo razoos razor razored razors
razure razures razz razzed razzes razzia razzias razzing razzle razzles
realize rebozo rebozos refroze reglaze reseize resize resized resizes rez
rezone rezoned rezones rhizic rhizine rhizoid rhizoma rhizome rhizopi ritz
ritzes ritzier ritzily ritzy riz riza rizas rozelle rozzer rozzers runza
runzas sadza saz sazerac sazhen sazhens scazon scazons schanze scherzi scherzo
schiz schizes schizo schizos schizy schizzy schmalz schmelz schmooz schnoz
schnozz scruze scruzed scruzes scuzz scuzzes scuzzy seize seized seizer
seizers seizes seizin seizing seizins seizor seizors seizure seltzer senza sez
shazam shegetz shiatzu shmooze showbiz siameze sizable sizably sizar sizars
size sized sizeism sizeist sizel sizer sizers sizes sizier siziest sizing
sizings sizism sizist sizists sizy sizzle sizzled sizzler sizzles sleaze
sleazes sleazo sleazy sleezy smaze smazes snazzy sneeze sneezed sneezer
sneezes sneezy snooze snoozed snoozer snoozes snoozle snoozy snuzzle sovkhoz
soyuz soyuzes sozin sozine sozines sozins sozzle sozzled sozzles sozzly
spatzle spaz spaza spazas spazz spazzed spazzes speltz spitz spitzes spritz
squeeze squeezy squiz stanza stanzas stanze stanzes staretz stylize subzero
subzone suivez swazzle swiz swizz swizzes swizzle swozzle syzygal syzygy
tailzie tarzan tarzans tazza tazzas tazze teaze teazel teazels teazle teazled
teazles tendenz tenzon tenzons thammuz thiazin thiazol tizwas tizz tizzes
tizzies tizzy toaze toazed toazes toazing tolzey tolzeys topaz topazes touzle
touzled touzles toze tozed tozes tozing trapeze trez trezzes triazin trizone
trooz tweeze tweezed tweezer tweezes twizzle tzaddik tzaddiq tzar tzardom
tzarina tzarism tzarist tzars tzetse tzetses tzetze tzetzes tzigane tzigany
tzimmes tzitzes tzitzis tzitzit tzuris uncrazy unfazed unfroze unisize unitize
unrazed unsized unzip unzips unzoned upgaze upgazed upgazes upsize upsized
upsizes utilize vezir vezirs viz vizard vizards vizier viziers vizies vizir
vizirs vizor vizored vizors vizsla vizslas vozhd vozhds waltz waltzed waltzer
waltzes wanze warez wazir wazirs wazoo wazoos weazand weazen weazens wheeze
wheezed wheezer wheezes wheezle wheezy whiz whizkid whizz whizzed whizzer
whizzes winze winzes wiz wizard wizards wizen wizened wizens wizes wizier
wiziers wizzen wizzens wizzes wootz woozier woozily woozy wurzel wurzels
wuzzle yakuza yutz yutzes z za zabeta zabra zabras zabtieh zacaton zack zacks
zaddick zaddik zaddiks zaffar zaffars zaffer zaffers zaffir zaffirs zaftig zag
zagged zagging zags zaikai zaikais zaire zaires zakat zakats zakuska zakuski
zaman zamang zamarra zamarro zambo zambos zambuck zambuk zambuks zamia zamias
zamouse zampone zamponi zanana zananas zander zanders zandoli zanella zanied
zanier zanies zaniest zanily zanja zanjas zanjero zante zantes zany zanying
zanyish zanyism zanza zanzas zanze zanzes zap zapata zapateo zapped zapper
zappers zappier zapping zappy zaps zaptiah zaptieh zarape zarapes zareba
zarebas zareeba zarf zarfs zari zariba zaribas zaris zarnec zarnich zas zati
zatis zax zaxes zayin zayins zazen zazens zea zeal zealful zealot zealots
zealous zeals zeas zeatin zeatins zebec zebeck zebecks zebecs zebra zebraic
zebras zebrass zebrina zebrine zebroid zebrula zebrule zebu zebub zebubs zebus
zecchin zechin zechins zed zedoary zedonk zedonks zeds zee zees zein zeins
zeist zek zeks zel zelator zelkova zeloso zels zemstva zemstvo zen zenaida
zenana zenanas zendik zendiks zendo zendos zenith zeniths zenned zens zeolite
zep zephyr zephyrs zeppole zeppoli zeps zerda zerdas zereba zerebas zeriba
zeribas zerk zerks zero zeroed zeroes zeroing zeros zeroth zest zested zester
zesters zestful zestier zesting zests zesty zeta zetas zetetic zeugma zeugmas
zeuxite zeze zezes zho zhomo zhomos zhos zibet zibeth zibeths zibets ziff
ziffs zig zigan ziganka zigans zigged zigging zigs zigzag zigzags zikurat zila
zilas zilch zilches zill zilla zillah zillahs zillas zillion zills zimb zimbi
zimbis zimbs zimmer zimmers zimocca zin zinc zincate zinced zincic zincify
zincing zincite zincked zincks zincky zinco zincode zincoid zincos zincous
zincs zincy zine zineb zinebs zines zing zingani zingano zingara zingare
zingari zingaro zinged zingel zingels zinger zingers zingier zinging zings
zingy zinke zinked zinkes zinkify zinking zinky zinnia zinnias zins zip
zipless ziplock zipped zipper zippers zippier zipping zippo zippos zippy zips
ziptop ziram zirams zircon zircons zit zite zither zithern zithers ziti zitis
zits zitty ziz zizel zizels zizit zizith zizz zizzed zizzes zizzing zizzle
zizzled zizzles zlote zloties zloty zlotych zlotys zo zoa zoaria zoarial
zoarium zobo zobos zobu zobus zocalo zocalos zocco zoccolo zoccos zodiac
zodiacs zoea zoeae zoeal zoeas zoecia zoecium zoeform zoetic zoftig zoic
zoisite zoism zoist zoists zombi zombie zombies zombify zombis zona zonae
zonal zonally zonary zonate zonated zonda zondas zone zoned zoner zoners zones
zoning zonings zonk zonked zonking zonks zonoid zonula zonular zonulas zonule
zonules zonulet zonure zonures zoo zooey zoogamy zoogeny zooglea zoogony zooid
zooidal zooids zooier zooiest zooks zookses zool zoolite zoolith zoology zoom
zoomed zooming zooms zoon zoonal zooned zoonic zooning zoonite zoonomy zoons
zoopery zoos zootaxy zootier zootomy zooty zootype zoozoo zoozoos zoppa zoppo
zorch zorched zorches zorgite zori zoril zorilla zorille zorillo zorils zorino
zorinos zoris zorro zorros zos zoster zosters zouave zouaves zouk zouks zounds
zowie zoysia zoysias zs zuffoli zuffolo zufoli zufolo zupa zupan zupans zupas
zurf zurfs zuz zuzes zuzzes zydeco zydecos zygal zygenid zygoid zygoma zygomas
zygon zygons zygose zygoses zygosis zygote zygotes zygotic zymase zymases zyme
zymes zymic zymite zymites zymogen zymoid zymome zymosan zymoses zymosis
zymotic zymurgy zythum zyzzyva zzz
END
@J_words = split ' ', <<'END';
abject abjects abjoint abjure abjured abjurer abjures acajou acajous adj
adjoin adjoins adjoint adjourn adjt adjudge adjunct adjure adjured adjurer
adjures adjuror adjust adjusts aflaj ajar ajee ajiva ajivas ajowan ajowans
ajuga ajugas ajutage ajwan ajwans alforja antijam aparejo azulejo bajada
bajadas bajan bajans bajee bajees bajra bajras bajree bajrees bajri bajris
baju bajus banjax banjo banjoes banjos basenji bejade bejant bejants bejel
bejels bejesus bejewel benj bhajee bhajees bhaji bhajis bijou bijous bijoux
blowjob bluejay bonjour brinjal bunje bunjee bunjees bunjes bunjie bunjies
bunjy cajaput cajeput cajole cajoled cajoler cajoles cajon cajones cajun
cajuns cajuput carjack catjang cojoin cojoins cojones conj conject conjee
conjeed conjees conjoin conjure conjury crojik crojiks deejay deejays deject
dejecta dejects dejeune disject disjoin disjune dj djebel djebels djibbah djin
djinn djinni djinns djinny djins djs dojo dojos donjon donjons eject ejecta
ejected ejector ejects ejido ejidos emoji emojis enjamb enjambs enjoin enjoins
enjoy enjoyed enjoyer enjoys evejar evejars fajita fajitas falaj fanjet
fanjets feijoa feijoas finjan finjans fjeld fjelds fjord fjordic fjords frijol
frijole fuji fujis gaijin gajo gajos ganja ganjah ganjahs ganjas garjan
garjans gidjee gidjees gjetost gju gjus goujon goujons gurjun gurjuns gyttja
gyttjas hadj hadjee hadjees hadjes hadji hadjis haj hajes haji hajis hajj
hajjes hajji hajjis handjar hanjar hanjars harijan hejab hejabs hejira hejiras
hejra hijab hijabs hijack hijacks hijiki hijikis hijinks hijra hijrah hijrahs
hijras hodja hodjas ijtihad inject injects injera injoint injunct injure
injured injurer injures injury inkjet interj j ja jab jabbed jabber jabbers
jabbing jabble jabbled jabbles jabers jabiru jabirus jabot jabots jabs jacal
jacales jacals jacamar jacana jacanas jacchus jacent jacinth jack jackal
jackals jackass jackdaw jacked jackeen jacker jackers jacket jackets jackies
jacking jackleg jacklit jackman jackmen jackpot jacks jacksie jacksy jacky
jacobin jacobus jaconet jacuzzi jade jaded jadedly jadeite jadery jades jading
jadish jaditic jaeger jaegers jag jagg jaggary jagged jagger jaggers jaggery
jaggier jaggies jagging jaggs jaggy jaghir jaghire jaghirs jagir jagirs
jagless jagra jagras jags jaguar jaguars jail jailed jailer jailers jailing
jailor jailors jails jak jake jakes jakeses jaks jalap jalapic jalapin jalaps
jalop jaloppy jalops jalopy jalouse jam jamadar jamb jambe jambeau jambed
jambee jambees jamber jambers jambes jambeux jambing jambiya jambo jambok
jamboks jambone jambool jambos jambs jambu jambul jambuls jambus jamdani james
jameses jamjar jamjars jamlike jammed jammer jammers jammier jammies jamming
jammy jampan jampani jampans jampot jampots jams jane janes jangle jangled
jangler jangles jangly janitor janizar janker jankers jann jannock jansky
janskys janties janty jap japan japans jape japed japer japers japery japes
japing japs jar jarful jarfuls jargon jargons jargony jargoon jarhead jari
jarina jarinas jaris jark jarkman jarkmen jarks jarl jarldom jarless jarls
jarool jarools jarrah jarrahs jarred jarring jars jarsful jarul jaruls jarvey
jarveys jarvie jarvies jasey jaseys jasmin jasmine jasmins jasp jaspe jasper
jaspers jaspery jaspis jass jassid jassids jataka jatakas jato jatos jauk
jauked jauking jauks jaunce jaunced jaunces jaunt jaunted jauntie jaunts
jaunty jaup jauped jauping jaups java javas javel javelin jaw jawan jawans
jawari jawaris jawbone jawed jawfall jawfoot jawing jawings jawless jawlike
jawline jawohl jaws jay jaybird jaygee jaygees jays jayvee jayvees jaywalk
jazz jazzbo jazzbos jazzed jazzer jazzers jazzes jazzier jazzily jazzing
jazzish jazzman jazzmen jazzy jct jealous jean jeaned jeans jebel jebels jee
jeed jeeing jeelie jeelies jeely jeep jeeped jeepers jeeping jeepney jeeps
jeer jeered jeerer jeerers jeering jeers jees jeez jefe jefes jeff jeffed
jeffing jeffs jehad jehads jehu jehus jejuna jejunal jejune jejunum jelab
jelabs jell jellaba jelled jellied jellies jellify jelling jello jellos jells
jelly jemadar jemidar jemima jemimas jemmied jemmies jemmy jennet jennets
jennies jenny jeofail jeon jeopard jerbil jerbils jerboa jerboas jereed
jereeds jerid jerids jerk jerked jerker jerkers jerkier jerkies jerkily jerkin
jerking jerkins jerks jerky jerque jerqued jerquer jerques jerreed jerrid
jerrids jerries jerry jersey jerseys jess jessamy jessant jesse jessed jesses
jessie jessies jessing jest jested jestee jestees jester jesters jestful
jesting jests jesuit jesuits jet jetbead jetfoil jetful jetfuls jetlag jetlags
jetlike jeton jetons jetpack jetport jets jetsam jetsams jetsom jetsoms jetted
jettied jettier jetties jetting jetton jettons jetty jetway jetways jeu jeune
jeux jew jewed jewel jeweled jeweler jewelry jewels jewfish jewing jews jezail
jezails jezebel jg jhala jiao jiaos jib jibaro jibaros jibb jibbah jibbahs
jibbed jibber jibbers jibbing jibboom jibbs jibe jibed jiber jibers jibes
jibing jibs jicama jicamas jiff jiffies jiffs jiffy jig jigaboo jigajig
jigajog jigged jigger jiggers jiggier jigging jiggish jiggle jiggled jiggler
jiggles jiggly jiggy jigjig jiglike jigot jigots jigs jigsaw jigsawn jigsaws
jihad jihads jilgie jilgies jill jillet jillets jillion jills jilt jilted
jilter jilters jilting jilts jiminy jimjam jimjams jimmie jimmied jimmies
jimminy jimmy jimp jimper jimpest jimply jimpy jin jingal jingall jingals
jingko jingle jingled jingler jingles jinglet jingly jingo jingoes jinjili
jink jinked jinker jinkers jinking jinks jinn jinnee jinni jinnis jinns jins
jinx jinxed jinxes jinxing jipyapa jird jirds jirga jirgas jism jisms jissom
jitney jitneys jitter jitters jittery jiva jive jiveass jived jiver jivers
jives jivey jivier jiviest jiving jivy jizz jizzes jnana jnanas jo joannes job
jobbed jobber jobbers jobbery jobbing jobe jobed jobes jobing jobless jobname
jobs jock jocked jockey jockeys jocking jocko jockos jocks jocose jocular
jocund jodel jodels jodhpur joe joeboat joes joey joeys jog jogged jogger
joggers jogging joggle joggled joggler joggles jogs jogtrot john johnnie
johnny johns join joinder joined joiner joiners joinery joining joins joint
jointed jointer jointly joints joist joisted joists jojoba jojobas joke joked
joker jokers jokes jokey jokier jokiest jokily joking joky jole joled joles
joling joll jolled jolley jolleys jollied jollier jollies jollify jollily
jolling jollity jolls jolly jollyer jolt jolted jolter jolters joltier joltily
jolting jolts jolty jomo jomos jones joneses jonquil jonties jonty jooal
jooals jook jooked jooking jooks jor joram jorams jordan jordans jornada jorum
jorums joseph josephs josh joshed josher joshers joshes joshing joskin joskins
joss josser jossers josses jostle jostled jostler jostles jot jota jotas jots
jotted jotter jotters jotting jotty jotun jotunn jotunns jotuns joual jouals
jougs jouk jouked jouking jouks joule joules jounce jounced jounces jouncy
journal journey journo journos joust jousted jouster jousts jovial jow jowar
jowari jowaris jowars jowed jowing jowl jowled jowler jowlers jowlier jowls
jowly jows joy joyance joyed joyful joying joyless joyous joypop joypops
joyride joyrode joys jr js juba jubas jubate jubbah jubbahs jube jubes jubhah
jubhahs jubile jubilee jubiles jud judaist judas judases judder judders judge
judged judger judgers judges judging judies judo judogi judogis judoist judoka
judokas judos juds judy jug juga jugal jugals jugate jugful jugfuls jugged
jugging juggins juggle juggled juggler juggles jughead juglet juglets jugs
jugsful jugula jugular jugulum jugum jugums juice juiced juicer juicers juices
juicier juicily juicing juicy jujitsu juju jujube jujubes jujuism jujuist
jujus jujutsu juke jukebox juked jukes juking jukskei juku jukus julep juleps
jumar jumared jumars jumart jumarts jumbal jumbals jumbie jumbies jumble
jumbled jumbler jumbles jumbly jumbo jumbos jumbuck jumby jumelle jump jumped
jumper jumpers jumpier jumpily jumping jumpoff jumps jumpy jun junco juncoes
juncos juncus jungle jungled jungles jungli jungly junior juniors juniper junk
junked junker junkers junket junkets junkie junkier junkies junking junkman
junkmen junks junky junta juntas junto juntos jupati jupatis jupe jupes jupon
jupons jura jural jurally jurant jurants jurat jurats jure jurel jurels
juridic juried juries jurisp jurist jurists juror jurors jury jurying juryman
jurymen jus jussive just justed juster justers justest justice justify justing
justle justled justles justly justs jut jute jutes juts jutted juttied jutties
jutting jutty juve juvenal juves juvie jymold jynx jynxes kajawah kajeput
kanji kanjis khanjar khodja khodjas khoja khojas killjoy koji kojis kopje
kopjes lockjaw logjam logjams maatjes mahjong majagua majesty majlis major
majorat majored majorly majors manjack masjid masjids matjes misjoin mojarra
mojo mojoes mojos moujik moujiks mujik mujiks muntjac muntjak musjid musjids
muzjik muzjiks naartje nartjie ninja ninjas nonjury obj object objects objet
objets objure objured objures oj ojime ojs ouija ouijas outjest outjet outjets
outjinx outjump outjut outjuts overjoy pajama pajamas pajock perjink perjure
perjury pirojki pooja poojah poojahs poojas popjoy popjoys prajna prajnas
project projet projets propjet puja pujah pujahs pujas punji punjis raj raja
rajah rajahs rajas rajes ramjet ramjets reeject reenjoy reject rejects rejig
rejigs rejoice rejoin rejoins rejoneo rejones rejourn rejudge resojet rioja
riojas roji romaji romajis sabji sabjis sajou sajous sanjak sanjaks sapajou
seajack sejant sejeant shoji shojis sijo sijos sjambok skyjack slojd slojds
soja sojas sojourn soojey soojeys subj subject subjoin sujee sujeed sujees
svaraj swaraj taj tajes tajine tajines thuja thujas tinaja tinajas traject
trijet trijets twinjet ujamaa unjaded unjam unjams unjoint unjust upjet upjets
veejay veejays wejack wejacks wilja wiljas wiltja wiltjas yojan yojana yojanas
yojans zanja zanjas zanjero
END
@Q_words = split ' ', <<'END';
acequia acquest acquire acquist acquit acquite acquits aliquot antiq antique
aqua aquae aquafer aquaria aquas aquatic aquavit aqueous aquifer aquiver
asquat asquint banquet baroque barque barques basque basqued basques bequest
bezique bisque bisques bosque bosques bosquet bouquet briquet brusque buqsha
buqshas cacique caique caiques calque calqued calques casque casqued casques
cazique charqui chequy cinque cinques cirque cirques claque claquer claques
clique cliqued cliques cliquey cliquy cloques coequal colloq conquer coquet
coquets coquina coquito coreq coreqs croquet croquis cumquat dequeue diquat
diquats enqueue enquire enquiry eq equable equably equal equaled equally
equals equant equate equated equates equator equerry equid equids equinal
equine equines equinia equinox equip equips equites equity equiv esquire
exequy faqir faqirs faquir faquirs fique fiques freq grecque haique haiques
hdqrs inqilab inquest inquiet inquire inquiry jerque jerqued jerquer jerques
jonquil kumquat lacquer lacquey lalique laquei laqueus lasque lasques liq
liquate liquefy liqueur liquid liquids liquify liquor liquors liquory loq
loquat loquats macaque madoqua maqui maquila maquis marque marquee marques
marquis masque masquer masques mesquin mezquit mosque mosques oblique obloquy
obsequy opaque opaqued opaquer opaques oquassa parquet pasquil pdq perique
picquet piquant pique piqued piques piquet piquets piquing piroque plaque
plaques prequel pulque pulques q qabala qabalah qabalas qadi qadis qaid qaids
qanat qanats qasida qasidas qat qats qawwal qawwali qawwals qepiq qi qibla
qiblas qigong qindar qindars qintar qintars qis qiviut qiviuts ql qoph qophs
qr qs qt qto qts qty qu qua quack quacked quacker quackle quacks quacky quad
quadded quadrat quadric quads quaere quaeres quaff quaffed quaffer quaffs quag
quagga quaggas quaggy quags quahaug quahog quahogs quai quaich quaichs quaigh
quaighs quail quailed quails quaint quair quairs quais quake quaked quaker
quakers quakes quakier quakily quaking quaky quale qualia qualify quality
qualm qualms qualmy quamash quamish quango quangos quannet quant quanta
quantal quanted quantic quants quantum quare quark quarks quarle quarles
quarrel quarry quart quartan quarte quarter quartes quartet quartic quarto
quartos quarts quartz quartzy quasar quasars quash quashed quasher quashes
quasi quass quasses quassia quassin quat quatch quate quaters quatre quats
quaver quavers quavery quay quayage quays qubit qubits qubyte qubytes queach
queachy quean queans queasy queazy queechy queen queened queenie queenly
queens queeny queer queered queerer queerly queers queest queests quelch
quelea queleas quell quelled queller quells queme quena quenas quench querida
queried querier queries querist quern querns query ques quest quested quester
questor quests quetch quetsch quetzal queue queued queuer queuers queues
queuing quey queys quezal quezals quibble quiche quiches quick quicken quicker
quickie quickly quicks quid quidam quidams quiddit quiddle quids quiesce quiet
quieted quieten quieter quietly quiets quietus quiff quiffs quill quillai
quilled quillet quillon quills quilt quilted quilter quilts quim quims quin
quina quinary quinas quinate quince quinces quine quinela quines quinic quinin
quinina quinine quinins quinnat quinoa quinoas quinoid quinol quinols quinone
quins quinsy quint quinta quintal quintan quintar quintas quinte quintes
quintet quintic quintin quints quinze quip quipo quipos quipped quipper quippu
quippus quippy quips quipu quipus quire quired quires quiring quirk quirked
quirks quirky quirt quirted quirts quist quists quit quitch quite quited
quites quiting quits quittal quitted quitter quittor quiver quivers quivery
quixote quiz quizes quizzed quizzer quizzes quo quoad quod quodded quods
quohog quohogs quoif quoifed quoifs quoin quoined quoins quoit quoited quoiter
quoits quokka quokkas quoll quolls quomodo quondam quonk quonked quonks quooke
quop quopped quops quorate quorum quorums quot quota quotas quote quoted
quoter quoters quotes quoth quotha quothas quoting quotum quotums qursh
qurshes qurush qwerty qwertys racquet reequip relique repique req request
requiem requin requins require requit requite requote rocquet roque roques
roquet roquets rorqual sacque sacques saique saiques seq seqq sequel sequela
sequels sequent sequin sequins sequoia sheqel siliqua silique sq sqq squab
squabby squabs squacco squad squaddy squads squail squails squalid squall
squalls squally squalor squama squame squames square squared squarer squares
squash squashy squat squatly squats squatty squaw squawk squawks squawky
squaws squeak squeaks squeaky squeal squeals squeeze squeezy squeg squegs
squelch squib squibs squid squidge squidgy squids squiff squiffy squill
squilla squills squinch squinny squint squints squinty squire squired squires
squirm squirms squirmy squirr squirrs squirt squirts squish squishy squit
squitch squits squiz squoosh squush squushy subaqua suq suqs talaq tequila
toque toques toquet toquets torque torqued torquer torques torquey tranq
tranqs tsaddiq tuque tuques tzaddiq ubique umiaq umiaqs unequal unique uniquer
uniques unqueen unquiet unquote usque usques vaquero waqf yanqui yanquis
yaqona
END
@X_words = split ' ', <<'END';
abaxial abaxile abraxas adaxial addax addaxes adieux admix admixed admixes
admixt adnexa adnexal affix affixal affixed affixer affixes afflux alexia
alexias alexic alexin alexine alexins alkoxy alloxan anaxial annex annexed
annexes anorexy anoxia anoxias anoxic antefix anthrax antisex antitax anxiety
anxious apex apexes apoplex approx apraxia apraxic apteryx aruspex asexual
asphyxy ataraxy ataxia ataxias ataxic ataxics ataxies ataxy atoxic atwixt
auspex aux auxeses auxesis auxetic auxin auxinic auxins ax axal axe axed
axehead axel axels axeman axemen axenic axes axial axially axil axile axilla
axillae axillar axillas axils axing axinite axiom axioms axion axions axis
axised axises axite axites axle axled axles axlike axman axmen axoid axoids
axolotl axon axonal axone axoneme axones axonic axons axseed axseeds bandbox
banjax bateaux bauxite baxter beatbox beaux beeswax bemix bemixed bemixes
bemixt betaxed betwixt biaxal biaxial biflex bijoux bolix bolixed bolixes
bollix bollox bombax bombyx bonxie bonxies boombox borax boraxes bostryx box
boxball boxcar boxcars boxed boxen boxer boxers boxes boxfish boxful boxfuls
boxhaul boxier boxiest boxily boxing boxings boxlike boxroom boxtree boxwood
boxy boyaux braxies braxy broadax brux bruxed bruxes bruxing bruxism bureaux
buxom buxomer buxomly bx bxs cachexy cadeaux calix calx calxes calyx calyxes
carapax carex carfax carfox cashbox caudex caxon caxons celotex cervix chamoix
chenix choux cimex claxon claxons climax clix clxi clxii clxiv clxix clxvi
clxvii coalbox coannex coax coaxal coaxed coaxer coaxers coaxes coaxial
coaxing coccyx codex coexert coexist comix commix commixt complex confix
conflux context convex cortex coteaux cowpox cox coxa coxae coxal coxalgy
coxcomb coxed coxes coxing coxitis coxless coxy crux cruxes culex culexes
cylix deedbox deflex deixis deluxe dentex deoxy desex desexed desexes desoxy
detox detoxed detoxes dewax dewaxed dewaxes dex dexes dexie dexies dexter
dexters dextrad dextral dextran dextrin dextro dexy diaxon diaxons dicebox
digoxin dioxan dioxane dioxans dioxid dioxide dioxids dioxin dioxins diplex
dixi dixie dixies dixit dixits dixy dogfox doux doxie doxies doxy druxy duplex
dux duxes earwax eaux efflux elixir elixirs embox emboxed emboxes enfix
enfixed enfixes epaxial epitaxy epoxide epoxied epoxies epoxy epoxyed equinox
ethoxy ethoxyl eutaxy eutexia ex exabyte exact exacta exactas exacted exacter
exactly exactor exacts exalt exalted exalter exalts exam examen examens
examine example exams exapted exarate exarch exarchs exarchy exc exceed
exceeds excel excels except excepts excerpt excess exch excide excided excides
excimer exciple excise excised excises excite excited exciter excites exciton
excitor excl exclaim exclave exclude excreta excrete excudit excusal excuse
excused excuser excuses exeat exeats exec execs execute exed exedra exedrae
exedras exegete exempla exempt exempts exequy exergue exert exerted exerts
exes exeunt exhale exhaled exhales exhaust exhedra exhibit exhort exhorts
exhume exhumed exhumer exhumes exies exigent exile exiled exiler exilers
exiles exilian exilic exiling exility exine exines exing exist existed exists
exit exited exiting exits exocarp exode exoderm exodes exodic exodist exodoi
exodos exodus exogamy exogen exogens exomion exomis exon exonic exons exonym
exonyms exopod exopods exordia exosmic exotic exotica exotics exotism exp
expand expands expanse expat expats expect expects expel expels expend expends
expense expert experts expiate expire expired expirer expires expiry explain
explant explode exploit explore expo export exports expos exposal expose
exposed exposer exposes exposit expound express expugn expugns expulse expunct
expunge expurge exr exscind exsect exsects exsert exserts ext extant extend
extends extense extent extents extern externe externs extinct extine extines
extirp extol extoll extolls extols extort extorts extra extract extrait extras
extreat extrema extreme extrude exudate exude exuded exudes exuding exul exuls
exult exulted exults exurb exurban exurbia exurbs exuvia exuviae exuvial
exuvium falx farebox faux fax faxed faxes faxing fedex fedexed fedexes feedbox
firebox fix fixable fixate fixated fixates fixatif fixed fixedly fixer fixers
fixes fixing fixings fixit fixity fixive fixt fixture fixup fixure fixures
flax flaxen flaxes flaxier flaxy flex flexed flexes flexile flexing flexion
flexor flexors flexure flix flixes flummox flux fluxed fluxes fluxing fluxion
fluxive forfex fornix fowlpox fox foxed foxes foxfire foxfish foxhole foxhunt
foxier foxiest foxily foxing foxings foxlike foxship foxskin foxtail foxtrot
foxy frutex fusebox fuzzbox galax galaxes galaxy gateaux gearbox gox goxes
gravlax grex grexes hallux handax hapax hapaxes hatbox haybox helix helixes
hellbox hex hexact hexacts hexad hexade hexades hexadic hexads hexagon hexane
hexanes hexapla hexapod hexarch hexed hexene hexer hexerei hexers hexes hexing
hexings hexone hexones hexosan hexose hexoses hexyl hexylic hexyls hoax hoaxed
hoaxer hoaxers hoaxes hoaxing homosex hotbox hox humidex hydroxy hypoxia
hypoxic hyrax hyraxes ibex ibexes icebox ilex ilexes imbrex immix immixed
immixes immixt implex inbox inboxes index indexal indexed indexer indexes
indoxyl inexact infix infixed infixes influx invexed isolex ix ixia ixias
ixodid ixodids ixora ixoras ixtle ixtles jambeux jeux jinx jinxed jinxes
jinxing jukebox jynx jynxes kex kexes klaxon klaxons kleenex kylix lanx larnax
larynx latex latexes lax laxator laxer laxes laxest laxism laxist laxists
laxity laxly laxness lex lexeme lexemes lexemic lexer lexers lexes lexica
lexical lexicog lexicon lexis lexises limax lix lixivia lockbox lox loxed
loxes loxing loxygen lummox lurex lurexes lux luxate luxated luxates luxe
luxes luxury lx lxi lxii lxiv lxix lxvi lxvii lynx lynxes magnox mailbox malax
malaxed malaxes martext mastix matrix max maxed maxes maxi maxilla maxim
maxima maximal maximin maxims maximum maxing maxis maxixe maxixes maxwell
meataxe meninx methoxy milieux minimax minx minxes minxish mirex mirexes mix
mixable mixdown mixed mixedly mixen mixens mixer mixers mixes mixible mixing
mixt mixtion mixture mixup mixups mixy monaxon moxa moxas moxie moxies murex
murexes muskox mux muxed muxes muxing myxoid myxoma myxomas narthex next
nextly nexts nexus nexuses nix nixe nixed nixes nixie nixies nixing nixy
nontax noxal noxious onyx onyxes oratrix orexis oryx oryxes outbox outfox
outjinx overlax overmix overtax ox oxalate oxalic oxalis oxazine oxbird
oxblood oxbow oxbows oxcart oxcarts oxen oxer oxers oxes oxeye oxeyes oxford
oxfords oxgang oxgangs oxhead oxheads oxheart oxhide oxid oxidant oxidase
oxidate oxide oxides oxidic oxidize oxids oxim oxime oximes oxims oxland
oxlands oxlike oxlip oxlips oxo oxonium oxtail oxtails oxter oxtered oxters
oxy oxyacid oxygen oxygens oxymel oxymels oxymora oxyntic oxyphil oxysalt
oxysome oxytone packwax panax panaxes panchax paradox pax paxes paxiuba paxwax
pegbox pemphix peroxid peroxy perplex perspex phalanx pharynx phenix phenoxy
phlox phloxes phoenix pickax pickaxe pillbox pinxit pix pixed pixel pixels
pixes pixie pixies pixing pixy pixyish planxty playbox plexal plexor plexors
plexure plexus podex podexes poleax poleaxe pollex postbox postfix posttax pox
poxed poxes poxing praxes praxis prefix premix premixt pretax pretext prex
prexes prexies prexy princox prolix prox proxies proximo proxy ptyxis pyrex
pyrexes pyrexia pyrexic pyx pyxed pyxes pyxides pyxidia pyxie pyxies pyxing
pyxis quixote radix radixes rax raxed raxes raxing reaffix reannex rectrix
redox redoxes redux reexpel refix refixed refixes reflex reflux regex regexp
regexps reindex relax relaxed relaxer relaxes relaxin remex remix remixed
remixer remixes remixt retax retaxed retaxes rewax rewaxed rewaxes rex rexes
rexine rexines rhexes rhexis roux salix salpinx saltbox sandbox sax saxaul
saxauls saxes saxhorn saxony saxtuba scolex seedbox sex sexed sexer sexers
sexes sexfid sexfoil sexier sexiest sexily sexing sexism sexisms sexist
sexists sexless sexpert sexpot sexpots sext sextain sextan sextans sextant
sextet sextets sextett sextile sexting sexto sexton sextons sextos sexts
sextuor sexual sexy shoebox showbox sidebox silex silexes silvex simplex six
sixain sixaine sixains sixer sixers sixes sixfold sixgun sixmo sixmos sixte
sixteen sixtes sixth sixthly sixths sixties sixty skybox smilax soapbox
sonovox sorex sorexes sox spadix spandex sphinx spitbox storax styrax subfix
subtaxa subtext suffix surtax synaxes synaxis syntax syrinx tamarix tarbox tax
taxa taxable taxably taxed taxeme taxemes taxemic taxer taxers taxes taxi
taxicab taxied taxies taxiing taximan taximen taxing taxings taxis taxite
taxites taxitic taxiway taxless taxman taxmen taxol taxols taxon taxons taxor
taxors taxpaid taxus taxwise taxying teabox tectrix telefax teletex telex
telexed telexes tettix texas texases text texted textile texting textman texts
textual texture thorax tippex toolbox tortrix tox toxemia toxemic toxic
toxical toxics toxin toxine toxines toxins toxoid toxoids triaxon trioxid
triplex tubifex tutrix tux tuxedo tuxedos tuxes twixt ulex ulexes ulexite
unaxed unbox unboxed unboxes unfix unfixed unfixes unfixt unisex unmix unmixed
unmixes unmixt unsex unsexed unsexes unsexy untax untaxed untaxes unvexed
unvext unwaxed urtext urtexte urtexts uxorial varix vaudoux vernix vertex vex
vexed vexedly vexer vexers vexes vexil vexilla vexils vexing vexings vext
vibex victrix vitex vitexes vitraux vivax vivaxes vixen vixenly vixens volvox
vortex vox wax waxable waxbill waxed waxen waxer waxers waxes waxier waxiest
waxily waxing waxings waxlike waxweed waxwing waxwork waxworm waxy woadwax
woodbox woodwax workbox wraxle wraxled wraxles x xantham xanthan xanthic
xanthin xci xcii xciv xcix xcvi xcvii xebec xebecs xed xenia xenial xenias
xenic xenium xenon xenons xenopus xerafin xerarch xerasia xeric xeroma xeromas
xeroses xerosis xerotes xerotic xerox xeroxed xeroxes xerus xeruses xi xii
xiii xiphoid xis xiv xix xoana xoanon xor xref xrefs xs xterm xu xv xvi xvii
xviii xx xxi xxii xxiii xxiv xxix xxv xxvi xxvii xxviii xxx xxxi xxxii xxxiii
xxxiv xxxix xxxv xxxvi xxxvii xxxviii xylan xylans xylem xylems xylene xylenes
xylenol xylic xylidin xylitol xylogen xyloid xylol xylols xyloma xylomas
xylonic xylose xyloses xylyl xylyls xyst xyster xysters xysti xystoi xystos
xysts xystus yex yexed yexes yexing zax zaxes zeuxite zootaxy
END
@K_words = split ' ', <<'END';
aback abaka abakas abask achkan achkans ackee ackees ackers acock adsuki
adzuki adzukis aikido aikidos aikona airlike airlock airpack airpark airsick
aka ake aked akedah akee akees akela akelas akene akenes akes akimbo akin
aking akkas akrasia akratic akvavit alack alacks alaska alaskas alfaki alfakis
alike alk alkali alkalic alkalin alkalis alkane alkanes alkanet alkene alkenes
alkie alkies alkine alkines alkoxy alky alkyd alkyds alkyl alkylic alkyls
alkyne alkynes allwork alsike alsikes amautik amok amoks amtrack amuck amucks
ananke anankes angakok angekok anker ankers ankh ankhs ankle ankled ankles
anklet anklets ankling anklong anklung ankus ankuses ankush anorak anoraks
antick anticks antlike apeak apeek apelike aphakia arabesk arak araks arcked
arcking ark arkite arkites arkose arkoses arkosic arks armlike armlock arrack
arracks artwork ashake ashcake ashkey ask askance askant askar askari askaris
askars asked asker askers askeses askesis askew asking askings asklent askoi
askos asks asslike astatki atabek atabeks atok atokal atoke atokes atokous
atoks attack attacks auk auklet auklets auks autarky awake awaked awaken
awakens awakes awaking aweek awkward awoke awoken awork awrack axlike baaskap
babka babkas back backare backbar backbit backed backer backers backet backets
backfit backhoe backing backlit backlog backlot backoff backout backpay backra
backras backs backsaw backset backsey backup backups baglike bake baked baken
baker bakers bakery bakes baking bakings baklava baklawa bakra bakras balk
balked balker balkers balkier balkily balking balks balky bandook bangkok bank
banked banker bankers banket banking bankit bankits banks banksia bannock bark
barkan barkans barked barkeep barken barkens barker barkers barkhan barkier
barking barks barky barmkin barock barocks barrack bashlik bashlyk bask basked
basket baskets basking basks batik batiked batiks batlike battik battiks
baulky bawcock bawdkin bazooka bazouki beak beaked beaker beakers beakier
beaks beaky beatnik bechalk beck becked becket beckets becking beckon beckons
becks becloak bedeck bedecks bedkey bedlike bedrock bedsock bedtick beduck
beducks beekite beelike befleck beinked bekah bekahs bekiss beknave beknot
beknots beknown belike belleek bemock bemocks berake beraked berakes berk
berks berserk besmoke bespake bespeak bespoke bestick bestuck betake betaken
betakes bethank bethink betoken betook beylik beyliks bhakta bhaktas bhakti
bhaktis bibcock biblike bicker bickers bickie bickies bidarka bike biked biker
bikers bikes bikeway bikie bikies biking bikini bikinis bilk bilked bilker
bilkers bilking bilks bink binks bipack bipacks birk birken birkie birkies
birks bisk bisks bitok bitoks bittock bk bkcy bkg bks black blacked blacken
blacker blackie blackly blacks blacky blank blanked blanker blanket blankly
blanks blanky blaubok bleak bleaker bleakly bleaks bleaky blesbok blink
blinked blinker blinks blk block blocked blocker blocks blocky bloke blokes
blokish bloubok blunks boak boaked boaking boaks bobak bobaks bock bocked
bocking bocks bodikin bodkin bodkins bogoak bogoaks bohunk bohunks boink
boinked boinks bok boke boked bokes boking boko bokos boks bollock bonk bonked
bonkers bonking bonks bonnock boobook book booked bookend booker bookers
bookful bookie bookies booking bookish booklet bookman bookmen bookoo bookoos
books booksie booksy booky boomkin boorka boorkas borak bork borked borking
borks boshbok bosk boskage bosker bosket boskets boskier bosks bosky bouk
bouks bourkha bowknot bowlike boxlike boychik brack bracken bracket bracks
brake braked brakes brakier braking braky brank branked branks break breaker
breaks breakup breeks brewski brick bricked bricken brickie brickle bricks
bricky brink brinks brisk brisked brisken brisker brisket briskly brisks
britska britzka brock brocked brocket brocks brokage broke broken broker
brokers brokery broking brook brooked brookie brooks bruckle brusk brusker
bruskly bubukle buck bucked buckeen bucker buckers bucket buckets buckeye
buckie buckies bucking buckish buckle buckled buckler buckles bucko buckoes
buckos buckra buckram buckras bucks bucksaw bucku buckus budlike bukshee
bukshi bukshis bulk bulkage bulked bulker bulkers bulkier bulkily bulking
bulks bulky bullock bulwark bumkin bumkins bummock bumpkin bundook bunk bunked
bunker bunkers bunking bunko bunkoed bunkoes bunkos bunks bunkum bunkums
bunraku burdock burka burkas burke burker burkers burkes burkite burlesk busk
busked busker buskers busket buskin busking buskins busks busky buttock
buyback buzuki buzukia buzukis bycoket byke byked bykes byking bytalk bytalks
bywork byworks cackle cackled cackler cackles cake caked cakes cakey cakier
cakiest caking cakings cakra cakras caky calk calked calker calkers calkin
calking calkins calks calpack canakin canbank candock canikin canker cankers
cankery canuck canucks caprock carack caracks carcake carjack cark carked
carking carks carlock carpark carrack carsick cask casked casket caskets
casking casks casky cassock castock catkin catkins catlike catskin catwalk
cauk caulk caulked caulker caulks cawk cawker cawkers chabouk chabuk chabuks
chachka chakra chakras chalk chalked chalks chalky champak chank chanks chapka
chapkas chark charka charkas charked charkha charks check checked checker
checks checkup checky cheek cheeked cheeks cheeky cheka chekist chetnik
chewink chiack chiacks chibouk chick chickee chicken chicks chik chikara
chikhor chikor chikors chiks chink chinked chinkie chinks chinky chinook chirk
chirked chirker chirks chock chocked chocker chocko chockos chocks choke
choked choker chokers chokes chokies choking choko chokos chokra chokras
chokri chokris choky chook chookie chooks chuck chucked chuckie chuckle chucks
chucky chukar chukars chukka chukkar chukkas chukker chukor chukors chunk
chunked chunks chunky chyack chyacks ck clack clacked clacker clacks clank
clanked clanks clanky clarkia cleck clecked clecks cleek cleeked cleeks clerk
clerked clerkly clerks click clicked clicker clicket clicks clink clinked
clinker clinks cloak cloaked cloaks clock clocked clocker clocks cloke clokes
clonk clonked clonks cluck clucked clucks clucky clunk clunked clunker clunks
clunky cock cockade cocked cocker cockers cocket cockets cockeye cockier
cockily cocking cockish cockle cockled cockles cockney cockpit cocks cockshy
cocksy cockup cockups cocky coke coked cokes coking coky colicky comake
comaker comakes comatik conk conked conker conkers conkies conking conks conky
conteck convoke cook cooked cooker cookers cookery cookey cookeys cookie
cookies cooking cookoff cookout cooks cooktop cooky copeck copecks cork
corkage corked corker corkers corkier corking corks corky cossack cowlick
cowlike cowpoke cowskin crack cracked cracker crackle crackly cracks crackup
cracky crake craked crakes craking crank cranked cranker crankle crankly
cranks cranky creak creaked creaks creaky creek creeks creeky crick cricked
cricket crickey cricks cricky crikey crikeys crinkle crinkly croak croaked
croaker croaks croaky crock crocked crocket crocks crojik crojiks cromack
cronk crook crooked crooks cruck crucks crunkle cuckold cuckoo cuckoos cuke
cukes cupcake cuplike curlike cusk cusks cutback cutbank cutikin cutwork
czapka czapkas dacker dackers daddock daglock daiker daikers daikon daikons
dak dakoit dakoiti dakoits dakoity daks damask damasks dank danker dankest
dankish dankly dark darked darken darkens darker darkest darkey darkeys darkie
darkies darking darkish darkle darkled darkles darkly darks darky dasheki
dashiki dawk dawks daybook daymark daypack daywork debark debarks debeak
debeaks debunk debunks deck decked deckel deckels decker deckers decking
deckle deckled deckles decko deckoed deckos decks decoke decoked decokes deek
defrock dekare dekares deke deked dekes deking dekko dekkoed dekkos demark
demarks derk derrick desk deskill deskman deskmen desks desktop detick deticks
dhak dhaks dhansak dibbuk dibbuks dick dicked dickens dicker dickers dickey
dickeys dickie dickier dickies dicking dicks dickty dicky dickys didakai
didakei dieback dika dikas dikast dikasts dikdik dikdiks dike diked diker
dikers dikes dikey dikier dikiest diking dikkop dikkops diktat diktats dink
dinked dinker dinkey dinkeys dinkie dinkier dinkies dinking dinkly dinks
dinkum dinkums dinky dirk dirked dirking dirks disbark disk disked disking
disks dislike dislink dismask dispark disrank disyoke dk dkl dock dockage
docked docken dockens docker dockers docket dockets docking dockize docks
dodkin dodkins doek doeks doeskin doglike dogsick dogskin doitkin donkey
donkeys dook dooked dooket dookets dooking dooks dorhawk dork dorkier dorks
dorky dorneck dornick dornock dotlike dovekey dovekie drack drake drakes drank
dreck drecks drecky dreks drink drinker drinks drook drooked drookit drooks
droshky drosky droskys drouk drouked droukit drouks drucken drunk drunken
drunker drunks drydock duck ducked ducker duckers duckie duckier duckies
ducking duckpin ducks ducky duiker duikers duke duked dukedom dukery dukes
duking dumka dumkas dumky dunk dunked dunker dunkers dunking dunks dunnock
dusk dusked dusken duskens duskier duskily dusking duskish duskly dusks dusky
duyker duykers dvornik dybbuk dybbuks dyke dyked dykes dykey dykier dykiest
dyking earlike earlock earmark earpick ebook ebooks eek eeks eellike eikon
eikones eikons einkorn eke eked ekes eking ekistic ekka ekkas ekpwele ekuele
elflike elflock elk elks embank embanks embark embarks embosk embosks enlink
enlinks enlock enlocks enoki enokis enrank enskied enskies ensky enskyed erick
ericks erk erks erlking eskar eskars esker eskers euk euked euking euks eureka
eurekas euroky euryoky evoke evoked evoker evokers evokes evoking ewk ewked
ewking ewks eyehook eyelike eyewink fack facked facking facks fadlike faikes
fake faked fakeer fakeers faker fakers fakery fakes fakey faking fakir fakirs
fankle fankled fankles fanlike fartlek fatback fatlike feck feckly fecks fenks
fetlock fickle fickler fickly finback finicky finikin fink finked finking
finks finlike finmark finnack finnock finnsko finsko firkin firkins fisk fisks
flack flacked flacker flacket flacks flak flake flaked flaker flakers flakes
flakey flakier flakily flaking flaks flaky flank flanked flanken flanker
flanks flask flasket flasks fleck flecked flecker flecks flecky flick flicked
flicker flicks flisk flisked flisks flisky flock flocked flocks flocky flokati
fluke fluked flukes flukey flukier flukily fluking fluky flunk flunked flunker
flunkey flunkie flunks flunky flyback flybook fogbank folk folkie folkier
folkies folkish folkmot folks folksy folkway folky fork forked forker forkers
forkful forkier forking forks forky forsake forsook fossick foxlike foxskin
frack fracked fracks fraktur frank franked franker frankly franks freak
freaked freaks freaky freckle freckly frisk friska friskas frisked frisker
frisket frisks frisky frock frocked frocks fuck fucked fucker fuckers fucking
fuckoff fucks fuckup fuckups funk funked funker funkers funkia funkias funkier
funkily funking funks funky futhark futhork futtock fyke fykes gagaku gagakus
galyak galyaks garpike garvock gasket gaskets gaskin gasking gaskins gasmask
gawk gawked gawker gawkers gawkier gawkies gawkily gawking gawkish gawks gawky
gazooka geck gecked gecking gecko geckoes geckos gecks geek geekier geeks
geeky gemlike gemsbok genlock geoduck gerenuk gherkin gimmick gingko gingkos
gink ginkgo ginkgos ginks girkin girkins glaik glaiket glaikit gleek gleeked
gleeks glike glisk glisks godlike gomoku gonk gonked gonking gonks gook gooks
gooky gopak gopaks gopik gorcock gork gorks goshawk gowk gowks grackle grakle
grakles greek grike grikes griskin grockle grok grokked groks gryke grykes
grysbok guck gucks gucky gumlike gundeck gunk gunkier gunks gunky gunlock
gutlike gweduck hacek haceks hack hackbut hacked hackee hackees hacker hackers
hackery hackie hackies hacking hackish hackle hackled hackler hackles hacklet
hacklog hackly hackman hackmen hackney hacks hacksaw haddock haglike haick
haicks haiduk haiduks haik haika haikai haikais haiks haiku haikus haka hakam
hakams hakas hake hakeem hakeems hakes hakim hakims haku hakus halakah halakha
halakic hammock hank hanked hanker hankers hankie hankies hanking hanks hanky
hark harked harken harkens harking harks hask hassock hatlike hatrack hattock
hauberk hawbuck hawk hawkbit hawked hawker hawkers hawkey hawkeys hawkie
hawkies hawking hawkish hawks haycock hayfork hayrack hayrake hayrick hearken
heck heckle heckled heckler heckles hecks heckuva heitiki hektare hemlock
henlike henpeck heureka hick hickey hickeys hickie hickies hickish hickory
hicks hijack hijacks hijiki hijikis hijinks hike hiked hiker hikers hikes
hiking hillock hiplike hiziki hizikis hoblike hock hocked hocker hockers
hocket hockets hockey hockeys hocking hocks hoecake hoelike hogback hoglike
hogskin hoick hoicked hoicks hoik hoiked hoiking hoiks hoke hoked hokes hokey
hoki hokier hokiest hokily hoking hokku hokkus hokum hokums holk holked
holking holks hommock honk honked honker honkers honkey honkeys honkie honkies
honking honks honky hook hooka hookah hookahs hookas hooked hooker hookers
hookey hookeys hookier hookies hooking hooklet hooks hooktip hookup hookups
hooky hoolock hopsack hotcake hotkey hotkeys hotlink howk howked howker
howkers howking howks huck huckle huckles hucks hulk hulked hulkier hulking
hulks hulky hummock hunk hunker hunkers hunkey hunkeys hunkie hunkier hunkies
hunks hunkses hunky husk husked husker huskers huskie huskier huskies huskily
husking husks husky hutlike hyke hykes icelike icepack icepick ick icker
ickers ickier ickiest ickily icky ikat ikats ikebana ikon ikonic ikons ilk
ilka ilks imbark imbarks imbosk immask impark imparks inbreak ink inkblot
inked inker inkers inkfish inkhorn inkier inkiest inking inkjet inkle inkles
inkless inklike inkling inkpad inkpot inkpots inks inkspot inkwell inkwood
inky inlock inlocks intake intakes invoke invoked invoker invokes inwick
inwicks inwork inworks irk irked irking irks irksome iroko irokos isokont
ivylike jack jackal jackals jackass jackdaw jacked jackeen jacker jackers
jacket jackets jackies jacking jackleg jacklit jackman jackmen jackpot jacks
jacksie jacksy jacky jak jake jakes jakeses jaks jambok jamboks jamlike janker
jankers jannock jansky janskys jark jarkman jarkmen jarks jataka jatakas jauk
jauked jauking jauks jawlike jaywalk jerk jerked jerker jerkers jerkier
jerkies jerkily jerkin jerking jerkins jerks jerky jetlike jetpack jiglike
jingko jink jinked jinker jinkers jinking jinks jock jocked jockey jockeys
jocking jocko jockos jocks joke joked joker jokers jokes jokey jokier jokiest
jokily joking joky jook jooked jooking jooks joskin joskins jouk jouked
jouking jouks judoka judokas juke jukebox juked jukes juking jukskei juku
jukus jumbuck junk junked junker junkers junket junkets junkie junkier junkies
junking junkman junkmen junks junky k ka kaama kaamas kaas kab kabab kababs
kabaddi kabaka kabakas kabala kabalas kabar kabars kabaya kabayas kabbala
kabele kabeles kabiki kabikis kabob kabobs kaboom kabs kabuki kabukis kaccha
kacchas kacha kachcha kacheri kachina kaddish kade kades kadi kadis kae kaes
kaf kaffir kaffirs kafila kafilas kafir kafirs kafs kaftan kaftans kago kagool
kagools kagos kagoul kagoule kagouls kagu kagus kahal kahals kahawai kahuna
kahunas kai kaiak kaiaked kaiaks kaid kaids kaif kaifs kaikai kail kails kaim
kaims kain kainit kainite kainits kains kaiser kaisers kaizen kajawah kajeput
kaka kakapo kakapos kakas kaki kakis kakodyl kalam kalams kale kalends kales
kali kalian kalians kalif kalifs kalimba kaliph kaliphs kalis kalium kaliums
kalmia kalmias kalong kalongs kalpa kalpac kalpacs kalpak kalpaks kalpas
kalpis kam kama kamala kamalas kamas kame kamees kameez kamela kamelas kamerad
kames kami kamichi kamik kamiks kamila kamilas kamis kamises kampong kamseen
kamsin kamsins kana kanaka kanakas kanas kanban kanbans kandies kandy kane
kaneh kanehs kanes kang kanga kangas kangha kanghas kangs kanji kanjis kans
kant kantar kantars kanted kantela kantele kanten kantens kantha kanthas
kanting kants kanzu kanzus kaolin kaoline kaolins kaon kaonic kaons kapa kapas
kapeika kaph kaphs kapok kapoks kappa kappas kaput kaputt kara karaism karait
karaits karaka karakas karakul karaoke karas karat karate karates karats
karite karites karma karmas karmic karn karns karoo karoos kaross karri karris
karroo karroos karsey karseys karsies karst karstic karsts karsy kart karter
karters karting karts karyon karzies karzy kas kasbah kasbahs kasha kashas
kasher kashers kashmir kashrus kashrut kat kata katana katanas katas katcina
kathak kathaks kathode kati kation kations katipo katipos katis katorga kats
katti kattis katydid kauri kauries kauris kaury kava kavas kavass kavya kavyas
kaw kawed kawing kaws kay kayak kayaked kayaker kayaks kayle kayles kayo
kayoed kayoes kayoing kayos kays kazi kazis kazoo kazoos kb kbar kbars kc kcal
kea keas keasar keasars kebab kebabs kebar kebars kebbie kebbies kebbock
kebbuck kebele kebeles keblah keblahs kebob kebobs keck kecked kecking keckle
keckled keckles kecks keckses kecksy ked keddah keddahs kedge kedged kedger
kedgers kedges kedging keds keech keeches keef keefs keek keeked keeker
keekers keeking keeks keel keelage keeled keeler keelers keelie keelies
keeling keelman keelmen keels keelson keen keened keener keeners keenest
keening keenly keens keep keeper keepers keeping keepnet keeps keester keet
keets keeve keeves kef keffel keffels kefir kefirs kefs keg kegeler kegged
kegging kegler keglers kegling kegs keir keirs keister keitloa keks kelep
keleps kelim kelims kell kellaut kellies kells kelly keloid keloids kelp
kelped kelpie kelpies kelping kelps kelpy kelson kelsons kelt kelter kelters
keltie kelties kelts kelty kelvin kelvins kembed kembo kembos kemp kemped
kemper kempers kemping kemple kemples kemps kempt kempy ken kenaf kenafs kench
kenches kendo kendos kenned kennel kennels kenner kenners kenning kenno keno
kenos kenoses kenosis kenotic kens kent kente kented kentes kentia kentias
kenting kents kep kephir kephirs kepi kepis kepped keppen kepping keps kept
keramic keratin kerchoo kerf kerfed kerfing kerfs kermes kermess kermis kern
kerne kerned kernel kernels kernes kerning kernish kernite kernoi kernos kerns
kero kerogen kerria kerrias kerries kerry kersey kerseys kerve kerved kerves
kerving kerygma kesar kesh kestrel ket keta ketas ketch ketches ketchup ketene
ketenes keto ketol ketols ketone ketones ketonic ketose ketoses ketosis
ketotic kets kettle kettles kevel kevels kevil kevils kewpie kewpies kex kexes
key keycard keyed keyhole keying keyless keyline keyman keynote keypad keypads
keypal keypals keyring keys keyseat keyset keysets keyster keyway keyways
keyword kg kgotla kgotlas khaddar khadi khadis khaf khafs khaki khakis khalat
khalats khalifa khamsin khan khanate khanga khangas khanjar khans khanum
khanums khaph khaphs kharif kharifs khat khats khaya khayas khazen khazens
kheda khedah khedahs khedas khediva khedive khet kheth kheths khets khi khilat
khilats khilim khilims khirkah khis khodja khodjas khoja khojas khor khors
khotbah khotbeh khoum khoums khud khuds khurta khurtas khutbah ki kiack kiacks
kiang kiangs kiaugh kiaughs kibbe kibbeh kibbehs kibbes kibbi kibbis kibbitz
kibble kibbled kibbles kibbutz kibe kibei kibeis kibes kibitka kibitz kibla
kiblah kiblahs kiblas kibosh kick kickass kicked kicker kickers kickier
kicking kickoff kickout kicks kickup kickups kicky kid kidcom kidcoms kidded
kidder kidders kiddie kiddied kiddier kiddies kidding kiddish kiddle kiddles
kiddo kiddoes kiddos kiddush kiddy kidel kidels kideo kideos kidlet kidlike
kidling kidlit kidlits kidnap kidnaps kidney kidneys kids kidskin kidult
kidults kidvid kidvids kief kiefs kiekie kier kierie kieries kiers kiester
kieve kieves kif kifs kike kikes kikoi kikumon kilerg kilergs kiley kileys
kilim kilims kill killas killcow killdee killed killer killers killick killie
killies killing killjoy killock kills killut killuts killy kiln kilned kilning
kilns kilo kilobar kilobit kilorad kilos kiloton kilp kilps kilt kilted kilter
kilters kiltie kilties kilting kilts kilty kimbo kimboed kimbos kimchee kimchi
kimchis kimono kimonos kin kina kinas kinase kinases kinchin kincob kincobs
kind kinda kinder kindest kindie kindies kindle kindled kindler kindles kindly
kindred kinds kindy kine kines kineses kinesic kinesis kinetic kinetin kinfolk
king kingcup kingdom kinged kinging kinglet kingly kingpin kings kinin kinins
kink kinked kinkier kinkily kinking kinkle kinkles kinks kinky kinless kino
kinone kinos kins kinship kinsman kinsmen kiosk kiosks kip kipe kipes kipp
kippa kippage kippas kipped kippen kipper kippers kipping kipps kips kipskin
kipuka kipukas kir kirbeh kirbehs kirghiz kiri kirimon kirkman kirkmen kirmess
kirn kirned kirning kirns kirpan kirpans kirs kirsch kirtle kirtled kirtles
kiruv kiruvs kisan kisans kish kishes kishka kishkas kishke kishkes kismat
kismats kismet kismets kiss kissed kissel kisser kissers kisses kissing
kissoff kissy kist kisted kistful kisting kists kit kitbag kitbags kitchen
kite kited kitenge kiter kiters kites kith kithara kithe kithed kithes kithing
kiths kiting kitling kits kitsch kitschy kitted kittel kitten kittens kitteny
kitties kitting kittle kittled kittler kittles kittly kittul kittuls kitty
kiva kivas kiwi kiwis kl klang klangs klatch klatsch klavern klavier klaxon
klaxons kleagle kleenex klepht klephts klepto kleptos klezmer klick klicks
klik kliks klinker klipdas klismoi klismos klister klong klongs klooch kloof
kloofs klootch kludge kludged kludges kludgy kluge kluged kluges kluging klutz
klutzes klutzy km kn knack knacked knacker knacks knacky knag knaggy knags
knaidel knap knapped knapper knapple knaps knar knarl knarls knarred knarry
knars knaur knaurs knave knavery knaves knavish knawe knawel knawels knawes
knead kneaded kneader kneads knee kneecap kneed kneeing kneel kneeled kneeler
kneels kneepad kneepan knees knell knelled knells knelt knesset knew knicker
knicks knife knifed knifer knifers knifes knifing knight knights knish knishes
knit knitch knits knitted knitter knittle knive knived knives kniving knob
knobbed knobber knobble knobbly knobby knobs knock knocked knocker knocks
knockup knoll knolled knoller knolls knolly knop knopped knops knosp knosps
knot knots knotted knotter knotty knout knouted knouts know knowe knower
knowers knowes knowhow knowing known knowns knows knub knubble knubbly knubby
knubs knuckle knuckly knur knurl knurled knurls knurly knurr knurrs knurs knut
knuts ko koa koala koalas koan koans koas kob koban kobang kobangs kobans kobo
kobold kobolds kobos kobs koel koels koff koffs kofta koftgar kohl kohls koi
koine koines kois koji kojis kokanee koker kokers kokra kokum kokums kola
kolache kolacky kolas kolbasi kolhoz kolhozy kolkhos kolkhoz kolkoz kolkozy
kolo kolos komatik kombu kombus kon konfyt konfyts konk konked konking konks
koodoo koodoos kook kooked kookie kookier kookily kooking kooks kooky koolah
koolahs koori koories kop kopeck kopecks kopek kopeks koph kophs kopje kopjes
koppa koppas koppie koppies kops kor kora korai koras korat korats kore korero
koreros kores korma kormas korora kororas kors korun koruna korunas koruny kos
koses kosher koshers kosmos koss kosses koto kotos kotow kotowed kotower
kotows kotwal kotwals koulan koulans koumis koumiss koumys koumyss kouprey
kouroi kouros kousso koussos kowhai kowhais kowtow kowtows kph kr kraal
kraaled kraals krab krabs kraft krafts krait kraits kraken krakens kram krams
krang krangs krans kranses krantz kranz kranzes krater kraters kraut krauts
kreep kreeps kreese kreesed kreeses kremlin kreng krengs kretek kreteks
kreuzer krewe krewes krill krills krimmer kris krised krises krising krissed
krisses krone kronen kroner kronor kroon krooni kroons krubi krubis krubut
krubuts kruller krypsis krypton krytron ks ksar ksars kt kuchcha kuchen
kuchens kudo kudos kudu kudus kudzu kudzus kue kues kufiyah kugel kugels kukri
kukris kuku kukus kulak kulaki kulaks kulan kulans kultur kulturs kumara
kumaras kumari kumiss kumquat kumys kumyses kuna kunas kune kunkar kunkars
kunkur kunkurs kunzite kurbash kurgan kurgans kuri kuris kursaal kurta kurtas
kuru kurus kurvey kusso kussos kutch kutcha kutches kuvasz kuzu kvas kvases
kvass kvasses kvell kvelled kvells kvetch kvetchy kw kwacha kwachas kwanza
kwanzas kwela ky kyack kyacks kyak kyaks kyang kyangs kyanite kyanize kyar
kyars kyat kyats kybosh kye kyes kyle kyles kylices kylie kylies kylikes kylin
kylins kylix kyloe kyrie kyries kyte kytes kythe kythed kythes kything kyu
kyus lack lacked lacker lackers lackey lackeys lacking lacks ladykin laik
laika laikas laiked laiking laiks lake lakebed laked lakelet laker lakers
lakes lakh lakhs lakier lakiest lakin laking lakings lakish laks laksa laksas
lakses laky lambkin lampuka lampuki lank lanker lankest lankier lankily lankly
lanky lapwork lark larked larker larkers larkier larking larkish larks larky
lashkar lasket laskets lassock latakia latke latkes lavrock lawbook lawk lawks
lawkses lawlike layback leak leakage leaked leaker leakers leakier leakily
leaking leaks leaky lebbek lebbeks leek leeks leglike legwork lek leke lekked
lekking leks leku lekvar lekvars lekythi lentisk leukoma leukon leukons libken
libkens lick licked licker lickers licking licks likable likably like liked
likely liken likened likens liker likers likes likest likin liking likings
likins likker likuta limbeck limpkin link linkage linkboy linked linker
linkers linking linkman linkmen links linkup linkups linky liplike lirk lirked
lirking lirks lisk lock lockage lockbox locked locker lockers locket lockets
lockful locking lockjaw lockman lockmen locknut lockout lockram locks lockset
lockup lockups logbook loke lokes lokshen look looked looker lookers looking
lookism lookist lookout looks lookup lookups lordkin luck lucked lucken luckie
luckier luckies luckily lucking lucks lucky luke lumpkin lunk lunker lunkers
lunks lurk lurked lurker lurkers lurking lurks lusk lustick lutfisk mack
mackle mackled mackles macks maffick maik maiko maikos maiks mak makable makar
makars make maker makers makes makeup makeups making makings mako makos maks
makuta malarky malik maliks malkin malkins mamluk mamluks mammock manakin
manikin manjack mankier mankind manky manlike manpack manuka manukas maplike
mark marka markas marked marker markers market markets markhor marking markka
markkaa markkas markman markmen marks markup markups mask masked maskeg
maskegs masker maskers masking masks matoke matooke mattock mawk mawkin
mawkins mawkish mawks mawky mazurka meacock medaka medakas medick medicks meek
meeken meekens meeker meekest meekly meerkat meikle melik meliks menfolk
merfolk merk merkin merkins merks methink mick mickey mickeys mickies mickle
mickler mickles micks micky midweek mikado mikados mike miked mikes miking
mikra mikron mikrons mikva mikvah mikvahs mikve mikveh mikvehs mikves mikvos
mikvot mikvoth milk milked milken milker milkers milkier milkily milking
milkman milkmen milko milkos milks milksop milky minikin miniski mink minke
minkes minks mirk mirker mirkest mirkier mirkily mirks mirky miscook miskal
miskals miskeep miskept miskey miskeys miskick misknew misknow mislike misluck
mismake mismark mistake misteuk mistook misyoke mk mkay mks mkt mock mockado
mockage mocked mocker mockers mockery mocking mocks mockup mockups mocock
mococks mocuck mocucks mohawk mohawks moke mokes moki moko mokos moksha
mokshas mollusk mommuck moniker monk monkery monkey monkeys monkish monks
monoski mook mooks mooktar mopoke mopokes morkin morkins mosk mosks moujik
moujiks mousaka muck mucked mucker muckers muckier muckily mucking muckle
muckles mucks mucky mudhook mudlark mudpack mudrock mujik mujiks mukhtar
mukluk mukluks muktuk muktuks mullock muntjak murk murker murkest murkier
murkily murkish murkly murks murky musick musicks musk musked muskeg muskegs
musket muskets muskie muskier muskies muskily musking muskit muskits muskle
muskles muskone muskox muskrat musks musky muspike muzak muzaky muzhik muzhiks
muzjik muzjiks nabk nabks nacket nackets naik naiks naked nakeder nakedly
naker nakers nakfa nakfas nankeen nankin nankins napkin napkins nark narked
narkier narking narks narky neatnik nebbuk nebbuks nebeck nebecks nebek nebeks
neck necked necker neckers necking necklet necks necktie nek nekton nektons
nerk nerka nerkas nerks netback netbook netlike netsuke network neuk neuks
niblick niblike nick nickar nickars nicked nickel nickels nicker nickers
nicking nickle nickled nickles nicks nikau nikaus nitpick nocake nocakes nock
nocked nocket nockets nocking nocks nogaku nonbank nonbook nonpeak nonsked
nonskid nonwork nook nookie nookies nooks nooky nork norks notwork nubuck
nubucks nudnick nudnik nudniks nuke nuked nukes nuking nunatak nunlike nuthook
nutlike nutpick oak oaken oakleaf oaklike oakling oakmoss oaks oakum oakums
oakwood oaky oarlike oarlock oatcake oatlike obelisk obruk obruks ocker ockers
odalisk odzooks offkey offpeak offtake ogonek ogoneks oik oikist oikists oiks
oilcake oilskin oink oinked oinking oinks oka okapi okapis okas okay okayed
okaying okays oke okeh okehs okes okimono okra okras okta oktas olicook
olycook olykoek omikron onkus oolakan oomiack oomiak oomiaks ostmark ostraka
ouakari oulakan outask outasks outback outbake outbark outbulk outcook outkeep
outkept outkick outkill outkiss outlook outrank outrock outsulk outtake
outtalk outtask outwalk outwick outwork owllike oxlike ozeki ozekis pachak
pachaks pack package packed packer packers packet packets packing packly
packman packmen packrat packs packwax packway paczki padauk padauks paddock
padlock padouk padouks paik paiked paiking paiks paiocke pajock pakapoo pakeha
pakehas pakka pakora pakoras paktong palikar palkee palkees palki palkis
palooka pancake panick panicks panicky panisk panisks pannick paprika parbake
park parka parkade parkas parked parkee parkees parker parkers parki parkie
parkier parkies parkin parking parkins parkis parkish parkly parkour parks
parkway parky parrock partake partook passkey patrick pawk pawkier pawkily
pawks pawky payback peacock peak peaked peakier peaking peakish peaks peaky
pealike peck pecked pecker peckers peckier pecking peckish pecks pecky peek
peekabo peeked peeking peeks peglike pekan pekans peke pekepoo pekes pekin
pekins pekoe pekoes pellock penk penks penlike peptalk perjink perk perked
perkier perkily perkin perking perkins perkish perks perky peruke peruked
perukes peskier peskily pesky petcock phreak phreaks pick pickax pickaxe
picked pickeer picker pickers pickery picket pickets pickier picking pickle
pickled pickler pickles pickmaw pickoff pickout picks pickup pickups picky
piddock piglike pigskin pika pikake pikakes pikas pike piked pikelet pikeman
pikemen piker pikers pikes piki piking pikis pikul pikuls pillock pink pinked
pinken pinkens pinker pinkers pinkest pinkey pinkeye pinkeys pinkie pinkies
pinking pinkish pinkly pinko pinkoes pinkos pinks pinky pinnock pinwork pipkin
pipkins pirojki piskies pisky pitmirk pk pkg pkt pkwy plack placket placks
plank planked planks plink plinked plinker plinks pliskie plisky plonk plonked
plonker plonks plook plookie plooks plouk ploukie plouks pluck plucked plucker
plucks plucky plunk plunked plunker plunks plunky poaka poakas pock pockard
pocked pocket pockets pockier pockily pocking pockpit pocks pocky podlike
pokable pokal pokals poke poked pokeful poker pokers pokes pokey pokeys pokier
pokies pokiest pokily poking poky polk polka polkaed polkas polked polking
polks pollack pollock pondok pondoks pook pooka pookas pooked pooking pookit
pooks pork porked porker porkers porkier porkies porking porkpie porks porky
potbank pothook potlike potluck pouk pouke pouked poukes pouking poukit pouks
prank pranked prankle pranks pranky prebake prebook precook predusk prepack
prerock presoak prework prick pricked pricker pricket prickle prickly pricks
pricky prink prinked prinker prinks proke proked proker prokers prokes proking
pronk pronked pronks provoke prusik prusiks puck pucka pucked pucker puckers
puckery pucking puckish puckle puckles pucks puddock pugmark puke puked pukeko
pukekos puker pukers pukes puking pukka puku pulik pulk pulka pulkas pulkha
pulkhas pulks pumpkin punk punka punkah punkahs punkas punker punkers punkest
punkey punkeys punkie punkier punkies punkish punks punky puslike putback
putchuk putlock puttock pyknic pyknics quack quacked quacker quackle quacks
quacky quake quaked quaker quakers quakes quakier quakily quaking quaky quark
quarks quick quicken quicker quickie quickly quicks quirk quirked quirks
quirky quokka quokkas quonk quonked quonks quooke rack racked racker rackers
racket rackets rackett rackety rackful racking rackle racks ragwork rakable
rake raked rakee rakees rakeoff raker rakers rakery rakes raki raking rakings
rakis rakish rakshas raku rakus ramakin ramekin rampick rampike rank ranked
ranker rankers rankest ranket ranking rankish rankle rankled rankles rankly
ranks ranpike ransack ratfink ratlike ratpack raylike reak reaks reawake
reawoke reback rebacks rebeck rebecks rebook rebooks rebuke rebuked rebuker
rebukes recheck reck recked recking reckon reckons recks recock recocks recook
recooks recork recorks redback redneck redock redocks redskin reebok reeboks
reek reeked reeker reekers reekier reeking reeks reeky reevoke reiki reikis
reink reinked reinks reitbok rekey rekeyed rekeys reknit reknits reknot
reknots relink relinks relock relocks relook relooks remake remaker remakes
remark remarks repack repacks repark reparks reperk reperks rerack reracks
reseek reseeks resoak resoaks respeak respoke restack restock restoke retack
retacks retake retaken retaker retakes rethink retook retrack revoke revoked
revoker revokes rewake rewaked rewaken rewakes rewoke rewoken rework reworks
rhebok rheboks riblike ribwork rick ricked ricker rickers rickets rickety
rickey rickeys ricking rickle rickles rickly ricks ricksha rikisha rikishi
rikshaw rimrock rink rinked rinking rinks risk risked risker riskers riskful
riskier riskily risking risks risky rock rockaby rocked rocker rockers rockery
rocket rockets rockier rockily rocking rocklay rockoon rocks rocky rodlike
roebuck rok roke roked rokelay roker rokers rokes roking rokkaku roks roky
rollick rollock romaika rooinek rook rooked rookery rookie rookier rookies
rooking rookish rooks rooky rootkit rowlock ruck rucked rucking ruckle ruckled
ruckles rucks ruckus ruddock ruglike rukh rukhs rullock rumaki rumakis rumkin
rumkins runback runkle runkled runkles rusalka rusk rusks ryepeck ryke ryked
rykes ryking ryokan ryokans rypeck rypecks sabkha sabkhah sabkhas sabkhat sack
sackage sackbut sacked sacker sackers sackful sacking sacks saclike sahukar
saick saicks saikei sakai sakais sake saker sakeret sakers sakes saki sakia
sakias sakieh sakiehs sakis sakiyeh sakkos saksaul saluki salukis sambuke
samek samekh samekhs sameks sanjak sanjaks sank sanko sankos sanpaku sark
sarkful sarkier sarking sarks sarky sawbuck sawlike schlock schmeck schmock
schmuck schnook schrik schriks schtick schtik schtiks schtook schtuck screak
screaks screaky scrike sculk sculked sculker sculks seabank seacock seafolk
seahawk seajack seakale sealike seamark seasick seckel seckels seckle seckles
seek seeker seekers seeking seeks seik sekos sekoses selkie selkies seppuku
serk serkali serks setback shack shacked shackle shacko shackos shacks shaikh
shaikha shaikhs shake shaken shaker shakers shakes shakeup shakier shakily
shaking shako shakoes shakos shakudo shaky shank shanked shanks shark sharked
sharker sharks shaslik shaykh shaykhs sheik sheika sheikas sheikh sheikha
sheikhs sheiks shekel shekels shicker shicksa shikar shikari shikars shikker
shiksa shiksas shikse shikseh shikses shirk shirked shirker shirks shitake
shlock shlocks shlocky shmek shmeks shmock shmocks shmuck shmucks shnook
shnooks shock shocked shocker shocks shonky shook shooks shrank shriek shrieks
shrieky shrike shrikes shrink shrinks shrunk shtick shticks shtik shtiks
shtook shtuck shuck shucked shucker shucks shylock sick sickbay sickbed sicked
sickee sickees sicken sickens sicker sickest sickie sickies sicking sickish
sickle sickled sickles sickly sicko sickos sickout sicks sifaka sifakas sika
sikas sike siker sikes silk silked silken silkens silkie silkier silkies
silkily silking silkman silks silky sillock simkin simkins simpkin sink
sinkage sinker sinkers sinking sinks sinky sinlike sirkar sirkars siskin
siskins sjambok ska skag skags skail skailed skails skald skaldic skalds skank
skanked skanker skanks skanky skart skarts skas skat skate skated skater
skaters skates skating skatol skatole skatols skats skaw skaws skean skeane
skeanes skeans skee skeed skeeing skeely skeen skeens skeer skeery skees skeet
skeeter skeets skeg skegg skegger skeggs skegs skeigh skein skeined skeins
skelder skelf skelfs skell skellie skells skellum skelly skelm skelms skelp
skelped skelpit skelps skelter skene skenes skeo skeos skep skepful skepped
skeps skepses skepsis skeptic sker skerred skerry skers sketch sketchy skew
skewed skewer skewers skewgee skewing skews ski skiable skibob skibobs skid
skidded skidder skiddoo skiddy skidlid skidoo skidoos skidpan skids skidway
skied skier skiers skies skiey skiff skiffed skiffle skiffs skiing skiings
skilful skill skilled skillet skills skilly skim skimmed skimmer skimmia skimo
skimos skimp skimped skimps skimpy skims skin skinful skink skinked skinker
skinks skinned skinner skinny skins skint skip skipped skipper skippet skippy
skips skirl skirled skirls skirr skirred skirret skirrs skirt skirted skirter
skirts skis skit skite skited skites skiting skits skitter skittle skive
skived skiver skivers skives skiving skivvy skivy skiwear sklate sklated
sklates sklent sklents skoal skoaled skoals skol skolia skolion skollie skolly
skols skookum skort skorts skosh skoshes skran skreegh skreen skreens skreigh
skrik skriks skua skuas skug skugged skugs skulk skulked skulker skulks skull
skulled skulls skulpin skunk skunked skunks skurry skuttle sky skyborn skybox
skycap skycaps skyclad skydive skydove skyed skyer skyers skyey skyhook skying
skyish skyjack skylab skylark skylike skyline skylit skyman skymen skyphoi
skyphos skyr skyred skyring skysail skywalk skyward skywave skyway skyways
slack slacked slacken slacker slackly slacks slake slaked slaker slakers
slakes slaking slank sleek sleeked sleeken sleeker sleekit sleekly sleeks
sleeky slick slicked slicken slicker slickly slicks slink slinked slinker
slinks slinky slocken sloka slokas sloke slokes slunk smack smacked smacker
smacks smaik smaiks smeek smeeked smeeks smerk smerked smerks smicker smicket
smirk smirked smirker smirks smirky smock smocked smocks smoke smoked smokeho
smoker smokers smokes smokey smokier smokies smokily smoking smoko smokos
smoky snack snacked snacker snacks snake snaked snakes snakey snakier snakily
snaking snakish snaky snark snarks snarky sneak sneaked sneaker sneaks sneaky
sneck snecked snecks snick snicked snicker snicket snicks snoek snoeks snoke
snoked snokes snoking snook snooked snooker snooks snorkel snowk snowked
snowks snuck soak soakage soaked soaken soaker soakers soaking soaks sock
socked socker socket sockets sockeye socking sockman sockmen socko socks sokah
soke sokeman sokemen soken sokens sokes sokol sokols sonlike sook sooks souk
soukous souks sourock souslik sovkhoz sowback soymilk spackle spake spank
spanked spanker spanks spark sparked sparker sparkie sparkle sparkly sparks
sparky speak speaker speaks speck specked speckle specks specky spek spelk
spelks spelunk spick spicks spike spiked spiker spikers spikery spikes spikey
spikier spikily spiking spiky spink spinks splake splakes spoke spoked spoken
spokes spoking spook spooked spooks spooky sprack spruik spruiks spunk spunked
spunkie spunks spunky sputnik squawk squawks squawky squeak squeaks squeaky
stack stacked stacker stacks stackup stake staked stakes staking stalk stalked
stalker stalko stalks stalky stank stanks stark starked starken starker
starkly starks steak steaks steek steeked steekit steeks stembok stenoky stick
sticked sticker stickie stickit stickle sticks stickum stickup sticky stink
stinker stinko stinks stinky stirk stirks stock stocked stocker stocks stocky
stoke stoked stoker stokers stokes stoking stonk stonked stonker stonks stook
stooked stooker stooks stork storks strack straik straiks strake straked
strakes streak streaks streaky streek streeks strick stricks strike striker
strikes stroke stroked stroker strokes strook strooke struck stuck stunk
subfusk subtack subtask suck sucked sucken suckens sucker suckers sucket
sucking suckle suckled suckler suckles sucks suk sukh sukhs sukkah sukkahs
sukkot sukkoth suks sulk sulked sulker sulkers sulkier sulkies sulkily sulking
sulks sulky sunback sunbake sundeck sunk sunken sunket sunkets sunks sunlike
suslik susliks swack swacked swakara swank swanked swanker swanks swanky swink
swinked swinks swonk swonken syke syker sykes tack tacked tacker tackers
tacket tackets tackety tackey tackie tackier tackies tackify tackily tacking
tackle tackled tackler tackles tacks tacky taglike taka takable takahe takahes
takas take taken takeoff takeout taker takers takes takeup takeups takhi
takhis taki takin taking takings takins takis taky talak talcked talcky talk
talked talker talkers talkie talkier talkies talking talks talky talooka taluk
taluka talukas taluks tambak tambaks tanbark tank tanka tankage tankard tankas
tanked tanker tankers tankful tankia tankies tanking tanks tanky tanoak
tanoaks tanuki tanukis tarok taroks tarrock task taskbar tasked tasker taskers
tasking tasks tchick tchicks teacake teak teaks tealike teckel teckels tekkie
tekkies tektite temmoku terek tereks thack thacked thacks thank thanked
thankee thanker thanks theek theeked theeks thick thicken thicker thicket
thickie thickly thicko thickos thicks thicky thilk think thinker thinks thunk
thunked thunks thwack thwacks tick ticked ticken tickens ticker tickers ticket
tickets tickey ticking tickle tickled tickler tickles tickly ticks ticky
tieback tietack tika tikas tike tikes tiki tikis tikka tikkas tilak tilaks
tink tinked tinker tinkers tinking tinkle tinkled tinkler tinkles tinkly tinks
tinlike tintack tinwork titlark titoki titokis tko tkos tnpk tock tocked
tocking tocks toelike tokamak tokay tokays toke toked token tokened tokens
toker tokers tokes toking toko tokomak tokos tomback tombak tombaks tonk
tonked tonker tonkers tonking tonks took toolkit topek topeks topkick topknot
topwork torsk torsks towsack toylike track tracked tracker tracks traik
traiked traikit traiks trank tranks trankum treck trecked trecks trek trekked
trekker treks trick tricked tricker trickie trickle trickly tricks tricksy
tricky trike triked trikes triking trinket trinkum tripack troak troaked
troaks trock trocked trocken trocks troika troikas troke troked trokes troking
truck trucked trucker truckie truckle trucks trunk trunked trunks tsaddik
tsatske tsk tsked tsking tsks tsktsk tsktsks tublike tuck tucked tucker
tuckers tucket tuckets tucking tucks tughrik tugrik tugriks tupek tupeks tupik
tupiks turfski turk turkey turkeys turkis turkois turks turnkey tusk tuskar
tuskars tusked tusker tuskers tusking tusks tusky tussock tussuck tutwork
twank twankay twanks twanky tweak tweaked tweaks tweaky twerk twerked twerks
twink twinked twinkie twinkle twinkly twinks tyke tykes tykish tzaddik uakari
uakaris uckers ukase ukases uke ukelele ukes ukiyoe ukulele ulikon ulikons
umiack umiacks umiak umiaks unakin unakite unalike unasked unawake unbaked
unbark unbarks unblock unbrake unbroke unbulky uncake uncaked uncakes uncheck
unchoke uncloak uncock uncocks uncork uncorks undeck undecks undock undocks
undrunk unfaked unfrock unhook unhooks unhusk unhusks unked unkempt unkend
unkent unkept unket unkid unkind unking unkings unkink unkinks unkiss unknit
unknits unknot unknots unknown unlike unliked unlikes unlink unlinks unlock
unlocks unlucky unmake unmaker unmakes unmask unmasks unmeek unpack unpacks
unpick unpicks unrake unraked unrakes unsneck unspeak unspoke unstack unstick
unstock unstuck unsunk untack untacks untaken unthink untuck untucks unwaked
unwork unworks unyoke unyoked unyokes upbreak upbroke upchuck upkeep upkeeps
upknit upknits uplink uplinks uplock uplocks uplook uplooks upmake upmaker
upmakes upspake upspeak upspoke uptake uptakes uptalk uptalks uptick upticks
urnlike vacked vacking vakass vakeel vakeels vakil vakils valkyr valkyrs
vandyke vetkoek viking vikings vodka vodkas voetsak volk volks wack wacke
wacked wacker wackers wackes wackest wackier wackily wacking wacko wackos
wacks wacky waesuck waka wakame wakames wakanda wakane wakanes wakas wake
waked wakeful wakeman wakemen waken wakened wakener wakens waker wakers wakes
wakeup wakf wakiki wakikis wakil wakils waking wakings walk walked walker
walkers walkies walking walkout walks walkup walkups walkway wank wanked
wanker wankers wanking wankle wanks wark warked warking warks warlike warlock
warwork wauk wauked wauker waukers wauking wauks waulk waulked waulker waulks
waxlike waxwork wayback waymark weak weaken weakens weaker weakest weakish
weakly weakon weakons weblike webwork weck wecks wedlock week weekday weekend
weekly weeks wejack wejacks weka wekas welk welked welkin welking welkins
welks weskit weskits wetback whack whacked whacker whacko whackos whacks
whacky whelk whelked whelks whelky whicker whilk whisk whisked whisker whiskey
whisks whisky whiskys whizkid wick wickape wicked wicken wickens wicker
wickers wicket wickets wickies wicking wickiup wicks wicky wickyup wiglike
wiki wikis wikiup wikiups windock wink winked winker winkers winking winkle
winkled winkler winkles winks winnock wisket wiskets wk wkly wmk wock wocks
wok woke woken woks wolfkin wonk wonkier wonks wonky work workbag workbox
workday worked worker workers workful working workman workmen workout works
workshy worktop workup workups wrack wracked wracks wreak wreaked wreaker
wreaks wreck wrecked wrecker wrecks wrick wricked wricks wrinkle wrinkly wroke
wroken wryneck yack yacked yacker yackers yacking yacks yak yakhdan yakka
yakkas yakked yakker yakkers yakking yakow yakows yaks yakuza yamalka yamulka
yank yanked yanking yanks yapock yapocks yapok yapoks yashmak yasmak yasmaks
yelk yelks yerk yerked yerking yerks yeuk yeuked yeuking yeuks yeuky yicker
yickers yike yikes yikker yikkers yirk yirked yirking yirks ylke ylkes yock
yocked yocking yocks yoick yoicked yoicks yok yoke yoked yokel yokels yokes
yoking yokings yokked yokking yoks yolk yolked yolkier yolks yolky yonker
yonkers yonks york yorked yorker yorkers yorkie yorkies yorking yorks youk
youked youking youks younker yuck yucked yucker yuckers yuckier yucking yucks
yucky yuk yukata yukatas yuke yuked yukes yuking yukked yukkier yukking yukky
yuko yukos yuks zack zacks zaddick zaddik zaddiks zaikai zaikais zakat zakats
zakuska zakuski zambuck zambuk zambuks zebeck zebecks zedonk zedonks zek zeks
zelkova zendik zendiks zerk zerks ziganka zikurat zincked zincks zincky zinke
zinked zinkes zinkify zinking zinky ziplock zonk zonked zonking zonks zooks
zookses zouk zouks
END
@V_words = split ' ', <<'END';
abbrev abbrevs above aboves absolve abusive abvolt abvolts achieve active
actives activin adv advance advect advects advene advened advenes advent
advents adverb adverbs adverse advert adverts advew advice advices advise
advised advisee adviser advises advisor advt agave agaves agravic airwave
aiver aivers ajiva ajivas akvavit alcove alcoved alcoves alevin alevins alive
allover alluvia alveary alveola alveole alveoli alvine amative amove amusive
anchovy andvile anvil anviled anvils approve aquavit aquiver archive arrival
arrive arrived arriver arrives arval arvo arvos ashiver atavic atavism atavist
autovac av ava avail availe availed avails aval avale avant avanti avarice
avas avast avasts avatar avatars avaunt avaunts avdp ave avellan avenge
avenged avenger avenges avenir avens avenses aventre avenue avenues aver
average averral averred avers averse avert averted averter averts aves avg
avgas avgases avian avians aviary aviate aviated aviates aviatic aviator avid
avider avidest avidin avidins avidity avidly aviette aviform avine avion
avionic avions aviso avisos avital avize avized avizes avizing avn avo avocado
avocet avocets avodire avoid avoided avoider avoids avoir avos avoset avosets
avouch avoure avow avowal avowals avowed avower avowers avowing avowry avows
avoyer avoyers avulse avulsed avulses awave baclava baklava bavin bavins
beaver beavers beavery bedevil beehive beeves behave behaved behaver behaves
behoove beknave believe belive belove beloved beloves bereave beslave bevel
beveled beveler bevels bever bevers bevies bevomit bevor bevors bevue bevues
bevvied bevvies bevvy bevy bilevel bivalve bivinyl bivious bivium biviums
bivouac bivvied bivvies bivvy blivet blivets blivit blivits blvd bolivar
bolivia bouvier bovate bovates bovid bovids bovine bovines bovver brava
bravado bravas brave braved bravely braver bravers bravery braves bravest
bravi braving bravo bravoed bravoes bravos bravura bravure breve breves brevet
brevets brevier brevity bylive cadaver caliver calvary calve calved calver
calvers calves calving canvas canvass captive caravan caravel carve carved
carvel carvels carven carver carvers carvery carves carvies carving carvy
casava casavas cassava cavalla cavally cavalry cavass cave caveat caveats
caved cavel cavels caveman cavemen caver cavern caverns cavers caves cavetti
cavetto caviar caviare caviars cavie cavies cavil caviled caviler cavils
caving cavings cavity cavort cavorts cavy centavo cervid cervids cervine
cervix ceviche chauvin chervil cheven chevens chevet chevets chevied chevies
chevin chevins cheviot chevres chevret chevron chevy chiv chivari chive chived
chives chivied chivies chiving chivs chivved chivvy chivy civ cive cives civet
civets civic civics civie civies civil civilly civism civisms civs civvies
civvy clavate clave claver clavers claves clavi clavier clavis clavus cleave
cleaved cleaver cleaves cleve clever cleves clevis clivers clivia clivias
clove cloven clover clovers clovery cloves clvi clvii clxiv clxvi clxvii
coaeval codrive codrove coeval coevals commove concave connive convect convene
convent convert convex convey conveys convict convive convo convoke convos
convoy convoys copaiva corival corves corvet corvets corvid corvids corvina
corvine corvus costive couvade couvert covary cove coved covelet coven covens
covent covents cover covered coverer covers covert coverts coverup coves covet
coveted coveter covets covey coveys covin coving covings covins covyne covynes
cravat cravats crave craved craven cravens craver cravers craves craving
crevice cruive cruives culver culvers culvert cursive curvate curve curved
curves curvet curvets curvey curvier curving curvity curvy cutover cuvette
datival dative datives daven davened davens davidia davies davit davits davy
deave deaved deaves deaving deceive decurve deev deevs deleave deliver delve
delved delver delvers delves delving deprave deprive deriv derive derived
deriver derives derv dervish deserve dev deva devalue devas devein deveins
devel develed develop devels devest devests deviant deviate device devices
devil deviled devilet devilry devils devious devisal devise devised devisee
deviser devises devisor devling devoice devoid devoir devoirs devolve devon
devons devore devores devote devoted devotee devotes devour devours devout
devs diluvia disavow dissave div diva divan divans divas dive dived diver
diverge divers diverse divert diverts dives divest divests divi divide divided
divider divides divied divies divine divined diviner divines diving divings
divisim divisor divorce divot divots divs divulge divulse divvied divvies
divvy divying dlvy dogvane doover dove dovecot doved dovekey dovekie dovelet
doven dovened dovens dover dovered dovers doves doving dovish drave drive
driveby drivel drivels driven driver drivers drives driving drove droved
drover drovers droves droving duumvir duvet duvets duvetyn dvandva dvornik
dwarves dyvour dyvours eave eaved eaves eightvo elative elev elevate eleven
elevens elevon elevons elusive eluvia eluvial eluvium elvan elve elver elvers
elves elvish embrave emmove emmoved emmoves emotive encave enclave endive
endives enerve enfever engrave enliven enmove enslave envault envelop envenom
envied envier enviers envies envious enviro environ enviros envoi envois envoy
envoys envy envyful envying equiv erosive eruv eruvs erven ervil ervils essive
essives estival estover evacuee evade evaded evader evaders evades evading
evangel evanish evasion evasive eve evejar evejars even evened evener eveners
evenest evening evenly evens event eventer events ever evert everted evertor
everts every eves evet evets evhoe evhoes evict evicted evictee evictor evicts
evident evil eviler evilest eviller evilly evils evince evinced evinces
evirate evitate evite evited evites eviting evocate evoe evoes evohe evohes
evoke evoked evoker evokers evokes evoking evolute evolve evolved evolver
evolves evovae evovaes evulse evulsed evulses evzone evzones exclave exuvia
exuviae exuvial exuvium factive fauve fauves fauvism fauvist fava favas fave
favel favela favelas favella faves favism favisms favor favored favorer favors
favose favous favrile favus favuses fervent fervid fervor fervors festive
fever fevered fevers fictive fissive five fivebar fivepin fiver fivers fives
fixive flavin flavine flavins flavone flavor flavors flavory flivver fluvial
fluxive flyover forever forgave forgive fovea foveae foveal foveas foveate
foveola foveole frivol frivols fulvid fulvous furtive ganev ganevs garvey
garveys garvie garvies garvock gavage gavages gave gavel gaveled gavels gavial
gavials gavot gavots gavotte geneva genevas gevald gevalt gingiva givable give
givee givees given givens giver givers gives giving givings glaive glaived
glaives glove gloved glover glovers gloves gloving gov govern governs govs
govt grav grave graved gravel gravels gravely graven graver gravers graves
gravest gravid gravida gravies graving gravity gravlax gravs gravure gravy
greave greaved greaves greve greves grieve grieved griever grieves grivet
grivets groove grooved groover grooves groovy grove groved grovel grovels
groves grovet grovets guava guavas guv guvnor guvnors guvs gyve gyved gyves
gyving halavah halva halvah halvahs halvas halve halved halver halvers halves
halving harvest havarti have haven havened havens haveour haver havered
haverel havers haves having havings havior haviors havoc havocs heave heaved
heaven heavens heaver heavers heaves heavier heavies heavily heaving heavy
heckuva hellova helluva helve helved helves helving hevea heveas hive hived
hiver hivers hives hiving hoove hooved hooven hoover hoovers hooves hopvine
hove hovel hoveled hoveler hovels hoven hover hovered hoverer hovers however
hryvnia humvee humvees illuvia impavid improv improve improvs impv incave
incavi incavo incivil incurve innerve inv invade invaded invader invades
invalid invar invars inveigh invenit invent invents inverse invert inverts
invest invests invexed invious invital invite invited invitee inviter invites
invitor invoice invoke invoked invoker invokes involve invt inweave inwove
inwoven isogriv iv ivied ivies ivoried ivories ivorist ivory ivresse ivy
ivylike jarvey jarveys jarvie jarvies java javas javel javelin jayvee jayvees
jiva jive jiveass jived jiver jivers jives jivey jivier jiviest jiving jivy
jovial jussive juve juvenal juves juvie kava kavas kavass kavya kavyas keeve
keeves kelvin kelvins kerve kerved kerves kerving kevel kevels kevil kevils
khediva khedive kidvid kidvids kieve kieves kiruv kiruvs kiva kivas klavern
klavier knave knavery knaves knavish knive knived knives kniving kurvey kuvasz
kvas kvases kvass kvasses kvell kvelled kvells kvetch kvetchy larva larvae
larval larvas larvate lav lava lavabo lavabos lavage lavages lavas lavash lave
laved laveer laveers laver lavers laves laving lavish lavolta lavra lavras
lavrock lavs layover leave leaved leaven leavens leaver leavers leaves leavier
leaving leavy lekvar lekvars lenvoy lenvoys lev leva levant levants levator
leve levee leveed levees level leveled leveler levelly levels lever levered
leveret levers levied levier leviers levies levin levins levis levite levites
levitic levity levo levulin levy levying lieve liever lievest livable live
lived livedo livedos lively liven livened livener livens liver livered livers
livery lives livest livid lividly livier liviers living livings livor livre
livres livyer livyers lixivia loave loaved loaves loaving looves louvar louver
louvers louvred lovable lovably lovage lovages lovat lovats love lovebug loved
loveday lovely lover lovered loverly lovers loves lovey loveys loving lovings
luvvie luvvy lv lvi lvii lxiv lxvi lxvii maglev maglevs mailvan malva malvas
marvel marvels marver marvers marvy massive maulvi maulvis mauvais mauve
mauves mauvin mauvine mauvish maven mavens mavie mavies mavin mavins mavis
mavises mayvin mayvins medevac meve midwive mikva mikvah mikvahs mikve mikveh
mikvehs mikves mikvos mikvot mikvoth milvine minever minivan miniver minivet
mirv mirved mirving mirvs misaver misgave misgive mislive mismove missive
mitsvah mitzvah moolvi moolvie moolvis moorva moshav motive motived motives
motivic movable movably move moved mover movers moves movie movies moving
moviola murva musive mvule mvules naeve naevi naevus naive naively naiver
naives naivest naivety naivist native natives nav navaid navaids naval navally
navar navarch navarho navarin navars nave navel navels naves navette navew
navews navies navig navvied navvies navvy navy neive neives nerval nervate
nerve nerved nerver nervers nerves nervier nervily nervine nerving nervous
nervule nervure nervy nevel nevels never neves nevi nevoid nevus nieve nieves
nirvana nival niveous nouveau nova novae novalia novas novel novella novelle
novelly novels novelty novena novenae novenas novene novice novices novity
novum oaves obovate obovoid observe obverse obvert obverts obviate obvious
octaval octave octaves octavo octavos oeuvre oeuvres ogival ogive ogives
olivary olive oliver olivers olives olivet olivets olivine ollav ollavs ottava
ottavas outgave outgive outlive outlove outmove outrave outvie outvied outvies
outvote ouvert ouverte ouvrage ouvrier ova oval ovality ovally ovals ovarial
ovarian ovaries ovary ovate ovated ovately ovates ovating ovation ovator
ovators oven ovens over overact overage overall overapt overarm overate
overawe overbed overbet overbid overbig overbuy overby overcoy overcut overdid
overdo overdog overdry overdub overdue overdye overeat overed overeye overfar
overfat overfed overfit overfly overget overgo overgot overhit overhot overing
overjoy overlap overlax overlay overlet overlie overlit overly overman overmen
overmix overnet overnew overpay overply overran overrun overs oversad oversaw
oversea oversee overset oversew oversow oversup overt overtax overtip overtly
overtop overuse overwet ovibos ovicide oviduct oviform ovine ovines ovipara
ovisac ovisacs ovist ovists ovoid ovoidal ovoids ovoli ovolo ovolos ovonic
ovonics ovular ovulary ovulate ovule ovules ovum pahlavi palaver parev pareve
parve parveh parvenu parvis parvise parvo parvos passive pavage pavages pavan
pavane pavanes pavans pave paved paveed paven paver pavers paves pavid pavin
paving pavings pavins pavior paviors pavis pavise paviser pavises pavisse
pavlova pavone peavey peaveys peavies peavy peccavi peeve peeved peever
peevers peeves peeving peevish pelves pelvic pelvics pelvis pensive perv
pervade perve pervert perves pervs piasava pivot pivotal pivoted pivoter
pivots plosive plover plovers plovery pluvial pluvian poove poovery pooves
poovy popover poverty pravity preaver precava predive premove prepave prevail
prevene prevent preverb preview previze prevue prevued prevues priv privacy
private privet privets privier privies privily privity privy prov provand
provant prove proved proven provend prover proverb provers proves provide
provine proving proviso provo provoke provos provost pulver pulvil pulvils
pulvini purvey purveys purview pvt qiviut qiviuts quaver quavers quavery
quiver quivers quivery ravage ravaged ravager ravages rave raved ravel raveled
raveler ravelin ravelly ravels raven ravened ravener ravens raver ravers raves
ravin ravine ravined ravines raving ravings ravins ravioli ravish reavail
reave reaved reaver reavers reaves reaving reavow reavows receive recover
recurve redrive redrove reeve reeved reeves reeving reevoke regave regive
regiven regives reive reived reiver reivers reives reiving releve releves
relieve relievo relive relived reliver relives removal remove removed remover
removes renvoi renvois renvoy renvoys repave repaved repaves replevy reprove
reserve reshave resolve restive rev revalue revamp revamps reveal reveals
revel reveled reveler revelry revels revenge revenue reverb reverbs revere
revered reverer reveres reverie revers reverse reversi reverso revert reverts
revery revest revests revet revets revie revied revies review reviews revile
reviled reviler reviles revisal revise revised reviser revises revisit revisor
revival revive revived reviver revives revivor revoice revoke revoked revoker
revokes revolt revolts revolve revote revoted revotes revs revue revues
revuist revved revving revying reweave rewove rewoven rieve rieved riever
rievers rieves rieving rilievi rilievo riv riva rivage rivages rival rivaled
rivalry rivals rivas rive rived rivel rivels riven river rivered riveret
rivers rivery rives rivet riveted riveter rivets riviera riving rivo rivos
rivulet rove roved roven rover rovers roves roving rovings runover saliva
salival salivas salvage salve salved salver salvers salves salvete salvia
salvias salving salvo salvoed salvoes salvor salvors salvos samovar sative
savable savage savaged savager savages savanna savant savants savarin savate
savates save saved saveloy saver savers saves savey saveyed saveys savin
savine savines saving savings savins savior saviors saviour savor savored
savorer savors savory savoy savoys savvey savveys savvied savvier savvies
savvily savvy scarves scavage schav schavs sclave screeve scrieve scrive
scrived scrives scurvy selva selvage selvas selves serovar serval servals
servant serve served server servers servery serves service servile serving
servo servos seven sevens seventh seventy sever several severe severed severer
severs severy seviche sevruga shave shaved shaven shaver shavers shaves shavie
shavies shaving sheave sheaved sheaves sheeve sheeves shelve shelved shelver
shelves shelvy sheva shevas shiv shiva shivah shivahs shivas shive shiver
shivers shivery shives shiviti shivoo shivoos shivs shivved shove shoved
shovel shovels shover shovers shoves shoving shrieve shrive shrived shrivel
shriven shriver shrives shrove sieve sieved sievert sieves sieving silva
silvae silvan silvans silvas silver silvern silvers silvery silvex silvics
siver sivers skive skived skiver skivers skives skiving skivvy skivy skydive
skydove skywave slave slaved slaver slavers slavery slaves slavey slaveys
slaving slavish sleave sleaved sleaves sleeve sleeved sleever sleeves slieve
slieves slive slived sliven sliver slivers slives sliving slove sloven slovens
snivel snivels soave soaves soever solive solives solvate solve solved solvent
solver solvers solves solving sonovox sov soviet soviets sovkhoz sovran
sovrans sovs sparver spavie spavies spaviet spavin spavins spiv spivs spivvy
starve starved starver starves stative stave staved staves staving steeve
steeved steever steeves sterve steven stevens stive stived stiver stivers
stives stiving stivy stove stoved stover stovers stoves stovies stoving strive
strived striven striver strives strove stuiver suasive suave suavely suaver
suavest suavity suboval subvene subvent subvert suivez surv surveil survey
surveys surview survive svaraj svelte svelter swarve swarved swarves swerve
swerved swerver swerves sweven swevens swive swived swivel swivels swives
swivet swivets swiving sylva sylvae sylvan sylvans sylvas sylvia sylvias
sylvin sylvine sylvins sylvite synovia syver syvers taiver taivers taivert
tantivy tardive tav tava tavah tavahs tavas taver tavern taverna taverns
tavers tavert tavs tensive theave theaves thieve thieved thieves thivel
thivels thrave thraves thrive thrived thriven thriver thrives throve tivy
torsive tortive travail trave travel travels traves travis travois trevet
trevets trevis treviss trivet trivets trivia trivial trivium trove trover
trovers troves turves tussive twelve twelves ulva ulvas unalive uncivil
uncover uneven unglove ungyve ungyved ungyves unhive unhived unhives unitive
univ unlevel unlive unlived unlives unlove unloved unloves unmoved unnerve
unpaved unravel unreave unreeve unriven unrivet unrove unroven unsaved unveil
unveils unvexed unvext unvisor unvital unvocal unvoice unweave unwive unwived
unwives unwove unwoven upcurve updive updived updives updove upheave uphove
upriver upvalue urva urvas uva uvas uvea uveal uveas uveitic uveitis uveous
uvula uvulae uvular uvulars uvulas v vac vacancy vacant vacate vacated vacates
vacatur vaccina vaccine vacked vacking vacs vacua vacuate vacuist vacuity
vacuole vacuous vacuum vacuums vada vadas vade vadose vae vaes vagal vagally
vagary vagi vagile vagina vaginae vaginal vaginas vagitus vagrant vagrom vague
vagued vaguely vaguer vagues vaguest vagus vahine vahines vaidya vaidyas vail
vailed vailing vails vain vainer vainest vainly vair vairs vairy vaivode
vakass vakeel vakeels vakil vakils val valance vale valence valency valent
valeric vales valet valeta valetas valete valeted valets valgoid valgus vali
valiant valid validly valine valines valis valise valises valkyr valkyrs valla
vallar vallary vallate valley valleys vallum vallums valonea valonia valor
valors valse valsed valses valsing valuate value valued valuer valuers values
valuing valuta valutas valval valvar valvate valve valved valves valving
valvula valvule vamoose vamose vamosed vamoses vamp vamped vamper vampers
vamping vampire vampish vamps vampy van vanadic vanda vandal vandals vandas
vandyke vane vaned vanes vanessa vang vangs vanilla vanish vanitas vanity
vanload vanman vanmen vanned vanner vanners vanning vanpool vans vant vantage
vanward vape vaped vapes vapid vapidly vaping vapor vapored vaporer vapors
vapory vaquero var vara varan varans varas vardies vardy vare varec varech
varechs varecs vares vareuse varia variant varias variate varices varied
varier variers varies variety variola variole various varix varlet varlets
varment varmint varna varnas varnish varoom varooms varroa varroas vars varsal
varsity varus varuses varve varved varvel varvels varves vary varying vas vasa
vasal vascula vase vases vassal vassals vast vaster vastest vastier vastity
vastly vasts vasty vat vatable vatful vatfuls vatic vatical vats vatted vatter
vatting vatu vatus vau vaudoo vaudoos vaudoux vault vaulted vaulter vaults
vaulty vaunt vaunted vaunter vauntie vaunts vaunty vaurien vaus vav vavasor
vavs vaw vaward vawards vawntie vaws vb veal vealed vealer vealers vealier
vealing veals vealy vector vectors vedalia vedette vedic veduta vedute vee
veejay veejays veena veenas veep veepee veepees veeps veer veered veeries
veering veers veery vees veg vega vegan veganic vegans vegas veges vegetal
vegete vegged vegges veggie veggies vegging vegie vegies vegs vehicle veil
veiled veiler veilers veiling veils veily vein veinal veined veiner veiners
veinier veining veinlet veinous veins veinule veiny vel vela velamen velar
velaria velaric velars velate velated velcro velcros veld velds veldt veldts
veleta veletas veliger velites vell vellon vellons vells vellum vellums vellus
veloce velour velours velum velure velured velures velvet velvets velvety vena
venae venal venally venatic venator vend vendace vendage vended vendee vendees
vender venders vending vendis vendiss vendor vendors vends vendue vendues
veneer veneers venefic venene venenes venerer venery venewe venewes veney
veneys venge venged venger venges venging venial venin venine venines venins
venire venires venison venite vennel vennels venom venomed venomer venoms
venose venous vent ventage ventail ventana vented venter venters ventil
ventils venting ventose ventrad ventral vents venture venturi venue venues
venular venule venules venus venuses vera veranda verb verbal verbals verbena
verbid verbids verbify verbile verbose verbs verdant verdet verdict verdin
verdins verdit verdite verdits verdoy verdure verge verged verger vergers
verges verging verglas veridic verier veriest verify verily verism verismo
verisms verist verists veritas verite verites verity verlig vermal vermeil
vermes vermian vermil vermils vermin verminy vermis vermuth vernal vernant
vernier vernix verrel verrels verrey verruca verruga verry vers versa versal
versant verse versed verser versers verses verset versets versify versin
versine versing versins version verso versos verst verste verstes versts
versus versute vert verted vertex vertigo verting verts vertu vertus vervain
verve vervel vervels verves vervet vervets very vesica vesicae vesical vesicle
vespa vespas vesper vespers vespid vespids vespine vespoid vessel vessels vest
vesta vestal vestals vestas vested vestee vestees vestige vesting vestral
vestry vests vesture vet vetch vetches vetchy veter veteran vetiver vetkoek
veto vetoed vetoers vetoes vetoing vets vetted vetting vettura vex vexed
vexedly vexer vexers vexes vexil vexilla vexils vexing vexings vext vezir
vezirs vhf vi via viable viably viaduct vial vialed vialful vialing vialled
vials viand viands viatic viatica viator viators vibe vibes vibex vibices
vibist vibists vibrant vibrate vibrato vibrio vibrion vibrios vibs vicar
vicarly vicars vicary vice viced viceroy vices vichies vichy vicinal vicing
vicious vicomte victim victims victor victors victory victrix victual vicugna
vid vidame vidames vide videnda video videoed videos vidette vidicon vidimus
vids viduage vidual viduity viduous vie vied vielle vielles vier viers vies
view viewed viewer viewers viewier viewing viewly views viewy vifda vifdas vig
viga vigas vigia vigias vigil vigils vigor vigoro vigors vigs vihara viharas
vihuela vii viii viking vikings vil vilayet vild vile vilely viler vilest
viliaco vilify vill villa villae village villain villan villans villany villar
villas villein villi villose villous vills villus vim vimana vimanas vimen
vimina viminal vims vin vina vinal vinals vinas vinasse vinca vincas vincula
vine vineal vined vinegar viner viners vinery vines vinew vinewed vinews vinic
vinier viniest vinify vining vino vinos vinous vins vint vintage vinted
vinting vintner vintry vints viny vinyl vinylic vinyls viol viola violas
violate violent violer violers violet violets violin violins violist violone
viols viper vipers virago viragos viral virally vired virelai virelay viremia
viremic virent vireo vireos virga virgas virgate virge virger virgers virgin
virgins virgule virid virile viring virino virinos virion virions virl virls
viroid viroids virose viroses virosis virous virtu virtual virtue virtues
virtus virus viruses vis visa visaed visage visaged visages visaing visas
viscera viscid viscin viscoid viscose viscous viscum viscus vise vised viseing
vises visible visibly visie visile visiles vising vision visions visit visite
visited visitee visiter visites visitor visits visive visna visnas visne
visnes visnomy vison visons visor visored visors vista vistaed vistal vistas
visto vistos visual visuals vita vitae vital vitally vitals vitamer vitamin
vitas vite vitelli vitesse vitex vitexes vitiate vitrage vitrail vitrain
vitraux vitreum vitric vitrics vitrify vitrine vitriol vitta vittae vittate
vittle vittled vittles vitular viva vivace vivaces vivaed vivaing vivaria
vivary vivas vivat vivax vivaxes vivda vivdas vive vively vivency viver vivers
vives vivid vivider vividly vivific vivify vivo vixen vixenly vixens viyella
viz vizard vizards vizier viziers vizies vizir vizirs vizor vizored vizors
vizsla vizslas vlei vleis vlf vlies vly vo voar voars voc vocab vocable
vocably vocabs vocal vocalic vocally vocals voces vocoder vocoid vocular
vocule vocules vodka vodkas vodou vodoun vodouns vodous vodun voduns voe voes
voetsak vogie vogue vogued voguer voguers vogues voguey voguing voguish voice
voiced voicer voicers voices voicing void voided voidee voidees voider voiders
voiding voids voile voiles voiture voivode vol vola volable volae volage
volant volante volar volary volas volatic volcano vole voled volens volery
voles volet volets voling volk volks volley volleys volost volosts volpino
vols volt volta voltage voltaic volte voltes volti volts voluble volubly
volume volumed volumes volute voluted volutes volutin volva volvas volvate
volvent volvox volvuli vomer vomers vomica vomicae vomicas vomit vomited
vomiter vomito vomitos vomits vomitus von voodoo voodoos voop vooped vooping
voops vorago vorant vorlage vorpal vortex votable votary vote voted voteen
voter voters votes voting votive votress vouch vouched vouchee voucher vouches
voudon voudons voudou voudoun voudous vouge vouges voulge voulges voulu
vouvray vow vowed vowel vowelly vowels vower vowers vowess vowing vowless vows
vox voyage voyaged voyager voyages voyeur voyeurs vozhd vozhds vraic vraics
vril vroom vroomed vrooms vrouw vrouws vrow vrows vs vug vugg vuggier vuggs
vuggy vugh vughs vugs vulcan vulcans vulg vulgar vulgars vulgate vulgo vulgus
vuln vulned vulning vulns vulpine vulture vulturn vulva vulvae vulval vulvar
vulvas vulvate vum vv vying vyingly waive waived waiver waivers waives waiving
waivode wave waved wavelet waveoff waver wavered waverer wavers wavery waves
waveson wavey waveys wavicle wavier wavies waviest wavily waving wavings wavy
weave weaved weaver weavers weaves weaving weever weevers weevil weevils
weevily wharve wharves wherve wherves whoever whyever winevat wive wived wiver
wivern wiverns wivers wives wiving wolve wolved wolver wolvers wolves wolving
wolvish wove woven wovens wyvern wyverns xciv xcvi xcvii xiv xv xvi xvii xviii
xxiv xxv xxvi xxvii xxviii xxxiv xxxv xxxvi xxxvii xxxviii yeshiva yeven yrivd
zelkova zemstva zemstvo zouave zouaves zyzzyva
END
@B_words = split ' ', <<'END';
ab aba abac abaca abacas abaci abacist aback abacs abactor abacus abaft abaka
abakas abalone abamp abamps aband abandon abas abase abased abaser abasers
abases abash abashed abashes abasia abasias abasing abask abate abated abater
abaters abates abating abatis abator abators abattis abattu abature abaxial
abaxile abaya abayas abb abba abbacy abbas abbess abbey abbeys abbot abbotcy
abbots abbr abbrev abbrevs abbs abdabs abdomen abduce abduced abduces abduct
abducts abeam abear abears abed abeigh abele abeles abelia abelian abelias
abet abets abettal abetted abetter abettor abeyant abfarad abhenry abhor
abhors abidden abide abided abider abiders abides abiding abies abieses
abigail ability abioses abiosis abiotic abject abjects abjoint abjure abjured
abjurer abjures abl ablate ablated ablates ablator ablaut ablauts ablaze able
abled ableism ableist abler ables ablest ablet ablets ablings ablins abloom
ablow abluent ablush abluted ably abmho abmhos abo aboard abode aboded abodes
aboding abohm abohms aboil abolish abolla abollae abollas aboma abomas abomasa
abomasi aboon aboral abord aborded abords abore aborne abort aborted aborter
aborts abortus abos abought aboulia aboulic abound abounds about abouts above
aboves abr abrade abraded abrader abrades abraid abraids abram abrash abraxas
abray abrazo abrazos abreact abreast abri abridge abrim abrin abrins abris
abroach abroad abroads abrosia abrupt abs abscess abscind abscise absciss
abscond abseil abseils absence absent absents absey absinth absit absolve
absorb absorbs abstain absurd absurds abthane abubble abulia abulias abulic
abuna abunas abune aburst abusage abuse abused abuser abusers abuses abusing
abusion abusive abut abuts abuttal abutted abutter abuzz abvolt abvolts abwatt
abwatts aby abye abyeing abyes abying abys abysm abysmal abysms abyss abyssal
abysses acerb acerber acerbic acrobat actable addable addible adhibit adobe
adobes adobo adobos adsorb adsorbs adverb adverbs aerobat aerobe aerobes
aerobia aerobic aerobus affable affably aiblins airbag airbags airbase airbed
airbeds airboat airbus akimbo alb alba albas albata albatas albe albedo
albedos albee albeit albergo albert alberts albinal albinic albino albinos
albite albites albitic albizia albs albugo albugos album albumen albumin
albums alembic algebra alibi alibied alibies alibis alible allobar amabile
ambage ambages amban ambans ambari ambaris ambary ambassy ambatch ambeer
ambeers amber ambers ambery ambient ambit ambits ambitty amble ambled ambler
amblers ambles ambling ambo amboina ambones ambos amboyna ambries ambroid
ambry ambsace ambush ameba amebae ameban amebas amebean amebic ameboid amiable
amiably amoeba amoebae amoebas amoebic anabas anbury antbear antbird antibug
anybody aplomb aplombs araba arabas arabesk arabic arabica arabin arabize
arable arables araroba arb arba arbas arbiter arblast arbor arbored arbores
arboret arborio arbors arbs arbute arbutes arbutus ardeb ardebs armband aroba
arobas arriba arroba arrobas ascribe ashbin astable astilbe atabal atabals
atabeg atabegs atabek atabeks atabrin atebrin athrob attaboy attrib aubade
aubades auberge auburn auburns aucuba aucubas audible audibly aufgabe aumbry
ausubo ausubos autobus awlbird b ba baa baaed baaing baaings baal baalim
baalism baals baas baases baaskap baba babaco babacos babas babassu babbitt
babble babbled babbler babbles babbly babe babel babels babes babesia babiche
babied babier babies babiest babka babkas bablah bablahs babool babools baboon
baboons baboosh babuche babudom babuism babul babuls baby babying babyish
babysat babysit bacalao bacca baccae baccara baccas baccate bacchic bacchii
baccies bacco baccoes baccos baccy bach bached baches baching bachs bacilli
back backare backbar backbit backed backer backers backet backets backfit
backhoe backing backlit backlog backlot backoff backout backpay backra backras
backs backsaw backset backsey backup backups baclava bacon baconer bacons bact
bacula baculum bad badass badder baddest baddie baddies baddish baddy bade
badge badged badger badgers badges badging badious badland badly badman
badmash badmen badness bads baetyl baetyls baff baffed baffies baffing baffle
baffled baffler baffles baffs baffy baft bag bagarre bagass bagasse bagel
bagels bagful bagfuls baggage bagged bagger baggers baggie baggier baggies
baggily bagging baggit baggits baggy baglike bagman bagmen bagnet bagnio
bagnios bagpipe bags bagsful baguet baguets baguio baguios bagwash bagwig
bagwigs bagworm bah bahada bahadas bahadur bahs baht bahts bahut bahuts baigan
baigans baignet bail bailed bailee bailees bailer bailers bailey baileys
bailie bailies bailiff bailing bailli baillie bailor bailors bailout bails
bainin bainite bairn bairnly bairns bait baited baiter baiters baith baiting
baits baiza baizas baize baized baizes baizing bajada bajadas bajan bajans
bajee bajees bajra bajras bajree bajrees bajri bajris baju bajus bake baked
baken baker bakers bakery bakes baking bakings baklava baklawa bakra bakras
bal baladin balance balas balases balata balatas balboa balboas balcony bald
balded balder baldest baldies balding baldish baldly baldric balds baldy bale
baled baleen baleens baleful baler balers bales baling balista balk balked
balker balkers balkier balkily balking balks balky ball ballad ballade ballads
ballan ballans ballant ballast ballat ballata ballats ballboy balled baller
ballers ballet ballets ballier ballies balling ballium ballon ballons balloon
ballot ballots ballow ballows ballpen balls ballsed ballses ballsy ballup
ballute bally balm balmier balmily balms balmy balneal baloney baloo baloos
bals balsa balsam balsams balsamy balsas balti baltis balu balus bam bambini
bambino bamboo bamboos bammed bamming bams ban banal banaler banally banana
bananas banc banco bancos bancs band banda bandage bandaid bandana bandar
bandars bandas bandbox bandeau banded bander banders bandied bandier bandies
banding bandit bandits bandog bandogs bandook bandora bandore bandrol bands
bandsaw bandura bandy bane baned baneful banes bang banged banger banging
bangkok bangle bangled bangles bangs bangup bani bania banian banians banias
baning banish banjax banjo banjoes banjos bank banked banker bankers banket
banking bankit bankits banks banksia banned banner banners bannet bannets
banning bannock banns banquet bans banshee bant bantam bantams banted banteng
banter banters banties banting bants banty banyan banyans banzai banzais
baobab baobabs bap baps baptism baptist baptize bapu bapus bar baraza barazas
barb barbal barbate barbe barbed barbel barbell barbels barber barbers barbes
barbet barbets barbie barbies barbing barbola barbs barbule barbut barbuts
barca barcas barchan bard bardash barde barded bardes bardic barding bardo
bards bardy bare bared barefit barege bareges barely barer bares barest barf
barfed barfing barfly barfs barful barfy bargain barge barged bargee bargees
barges bargest barging bargirl barhop barhops baric barilla baring barish
barista barit barite barites barium bariums bark barkan barkans barked barkeep
barken barkens barker barkers barkhan barkier barking barks barky barless
barley barleys barlow barlows barm barmaid barman barmen barmie barmier
barmkin barms barmy barn barned barney barneys barnier barning barns barny
barocco barock barocks baron baronet barong barongs baronne barons barony
baroque barque barques barra barrace barrack barrage barras barrat barre
barred barrel barrels barren barrens barres barret barrets barrico barrier
barring barrio barrios barroom barrow barrows bars bartend barter barters
barton bartons barware barwood barye baryes baryon baryons baryta barytas
baryte barytes barytic baryton bas basal basally basalt basalts basan basans
bascule base based basely baseman basemen basenji baser bases basest bash
bashaw bashaws bashed basher bashers bashes bashful bashing bashlik bashlyk
basho bashos basic basics basidia basify basil basilar basilic basils basin
basinal basined basinet basing basins basion basions basis bask basked basket
baskets basking basks basmati basnet basnets basoche bason basons basque
basqued basques bass basse basses basset bassets bassi bassist bassly basso
bassoon bassos bassy bast basta bastard baste basted baster basters bastes
bastide bastile basting bastion basto bastos basts bat batable batata batatas
batboy batboys batch batched batcher batches bate bateau bateaux bated bates
batfish batfowl batgirl bath bathe bathed bather bathers bathes bathing
bathmat bathmic bathos baths bathtub bathyal batik batiked batiks bating
batiste batler batlers batlike batman batmen baton batoned batons batoon
batoons bats batsman batsmen batt batta battas batteau batted battel battels
batten battens batter batters battery battier battik battiks batting battle
battled battler battles batts battu battue battues battuta batty batwing
baubee baubees bauble baubles bauchle baud bauds bauera baueras baulky baur
baurs bausond bauxite bavin bavins bawbee bawbees bawble bawbles bawcock bawd
bawdier bawdies bawdily bawdkin bawdric bawdry bawds bawdy bawl bawled bawler
bawlers bawley bawleys bawling bawls bawn bawns bawr bawrs bawsunt bawtie
bawties bawty baxter bay bayamo bayamos bayard bayards bayed baying bayle
bayles bayman baymen bayonet bayou bayous bays bayside baywood bazaar bazaars
bazar bazars bazazz bazodee bazoo bazooka bazooms bazoos bazouki bbl bd bdl
bdrm be beach beached beaches beachy beacon beacons bead beaded beadier
beadily beading beadle beadles beadman beadmen beads beady beagle beagled
beagler beagles beak beaked beaker beakers beakier beaks beaky beam beamed
beamer beamers beamier beamily beaming beamish beamlet beams beamy bean
beanbag beaned beanery beanie beanies beaning beano beanos beans beany bear
bearcat beard bearded beardie beards bearer bearers bearhug bearing bearish
bears beast beastie beastly beasts beat beatbox beaten beater beaters beath
beathed beaths beatify beating beatnik beats beau beaufet beaufin beauish
beaus beaut beauts beauty beaux beaver beavers beavery bebeeru beblood bebop
bebops bebung bebungs becall becalls becalm becalms became becap becaps
because bechalk becharm beck becked becket beckets becking beckon beckons
becks beclasp becloak beclog beclogs becloud beclown become becomes becrawl
becrime becrowd becrust becurl becurls becurse becurst bed bedad bedads bedamn
bedamns bedash bedaub bedaubs bedawin bedaze bedazed bedazes bedbug bedbugs
bedded bedder bedders bedding bede bedeck bedecks bedel bedell bedells bedels
bedeman bedemen bedevil bedew bedewed bedews bedfast bedgown bedhead bedide
bedight bedim bedims bedirty bedizen bedkey bedlam bedlamp bedlams bedless
bedlike bedmate bedouin bedpan bedpans bedpost bedrail bedral bedrals bedrape
bedrid bedrock bedroll bedroom bedrop bedrops bedrug bedrugs beds bedside
bedsit bedsits bedsock bedsore bedtick bedtime bedu beduck beducks beduin
beduins bedumb bedumbs bedunce bedung bedungs bedust bedusts bedward bedwarf
bedyde bedye bedyed bedyes bee beebalm beebee beebees beech beechen beeches
beechy beedi beedis beef beefalo beefed beefier beefily beefing beefs beefy
beegah beegahs beehive beekite beelike beeline been beenah beenahs beep beeped
beeper beepers beeping beeps beer beerage beerier beerily beermat beers beery
bees beeswax beet beetfly beetle beetled beetler beetles beets beeves beeyard
beezer beezers befall befalls befana befanas befell beffana befit befits
beflag beflags beflea befleas befleck befog befogs befool befools before
befoul befouls befret befrets beg begad begall begalls began begar begat
begaze begazed begazes begem begems beget begets beggar beggars beggary begged
begging beghard begift begifts begild begilds begin begins begird begirds
begirt beglad beglads begloom begnaw begnaws bego begone begones begonia
begorah begorra begot begrim begrime begrims begroan begs beguile beguin
beguine beguins begulf begulfs begum begums begun behalf behave behaved
behaver behaves behead beheads beheld behest behests behight behind behinds
behold beholds behoof behoofs behoove behowl behowls beige beigel beigels
beiges beigne beignes beignet beigy bein being beings beinked bejade bejant
bejants bejel bejels bejesus bejewel bekah bekahs bekiss beknave beknot
beknots beknown bel belabor belace belaced belaces belady belah belahs belaid
belamy belate belated belates belaud belauds belay belayed belays belch
belched belcher belches beldam beldame beldams beleap beleaps beleapt belee
belfry belga belgard belgas belie belied belief beliefs belier beliers belies
believe belike belive bell bellboy belle belled belleek belles bellhop bellied
bellies belling bellman bellmen bellow bellows bells belly belong belongs
belove beloved beloves below belows bels belt belted belter belters belting
beltman belts beltway beluga belugas belying bema bemadam bemas bemata bemazed
bemean bemeans bemire bemired bemires bemist bemists bemix bemixed bemixes
bemixt bemoan bemoans bemock bemocks bemoil bemuse bemused bemuses ben bename
benamed benames bench benched bencher benches bend benday bendays bended
bendee bendees bender benders bendier bending bendlet bends bendy bendys bene
beneath benefic benefit benempt benes benet benets beni benight benign benis
benison benj benne bennes bennet bennets benni bennies bennis benny benomyl
bens bensh benshed benshes bent benthal benthic benthon benthos bento bentos
bents bentsh benty benumb benumbs benzal benzene benzil benzin benzine benzins
benzoic benzoin benzol benzole benzols benzoyl benzyl benzyls bepaint bequest
berake beraked berakes berate berated berates beray berceau berdash bere
bereave bereft beres beret berets beretta berg bergama bergs bergylt berhyme
berime berimed berimes berk berks berley berlin berline berlins berm berme
bermed bermes berming berms bern berob berobed berobs berret berrets berried
berries berry berseem berserk berth bertha berthas berthe berthed berthes
berths beryl beryls bes besat bescour besee beseech beseem beseems beseen
beses beset besets beshame beshout beshrew beside besides besiege besit besits
beslave beslime besmear besmile besmoke besmut besmuts besnow besnows besoin
besom besomed besoms besort besot besots bespake bespat bespate bespeak besped
bespit bespits bespoke besport bespot bespots bespout best bestad bestead
bested bestial bestick besting bestir bestirs bestow bestows bestrew bestrid
bestrow bests bestuck bestud bestuds beswarm bet beta betaine betake betaken
betakes betas betaxed betcha bete beteem beteeme beteems betel betels betes
beth bethank bethel bethels bethink bethorn beths bethumb bethump betid betide
betided betides betime betimes betitle betoil betoils betoken betony betook
betoss betray betrays betread betrim betrims betrod betroth bets betta bettas
betted better betters betties betting bettor bettors betty between betwixt
beurre beurres bevel beveled beveler bevels bever bevers bevies bevomit bevor
bevors bevue bevues bevvied bevvies bevvy bevy bewail bewails beware bewared
bewares beweary beweep beweeps bewept bewet bewhore bewig bewigs bewitch
beworm beworms beworry bewrap bewraps bewrapt bewray bewrays bey beylic
beylics beylik beyliks beyond beyonds beys bez bezant bezants bezazz bezel
bezels bezes bezil bezils bezique bezoar bezoars bezzant bezzazz bezzle
bezzled bezzles bf bhagee bhagees bhaigan bhajee bhajees bhaji bhajis bhakta
bhaktas bhakti bhaktis bhang bhangra bhangs bharal bharals bheesty bhel bhels
bhindi bhistie bhoot bhoots bhut bhuts bi biali bialies bialis bialy bialys
bias biased biases biasing biassed biasses biaxal biaxial bib bibasic bibb
bibbed bibber bibbers bibbery bibbing bibbs bibcock bibelot bibite bibl bible
bibles bibless biblike bibliog biblist bibs bicarb bicarbs biccies biccy bice
bicep biceps bices bichord bicker bickers bickie bickies bicolor bicorn
bicorne bicorns bicron bicrons bicycle bid bidarka bidden bidder bidders
biddies bidding biddy bide bided bident bidents bider biders bides bidet
bidets bidi biding bidis bidon bidons bids bield bielded bields bieldy bien
biennia bier biers biface bifaces biff biffed biffies biffin biffing biffins
biffs biffy bifid bifidly bifilar biflex bifocal bifold biform big biga bigae
bigamy bigener bigeye bigeyes bigfeet bigfoot bigg bigged bigger biggest
biggety biggie biggies biggin bigging biggins biggish biggity biggs biggy
bigha bighas bighead bighorn bight bighted bights bigly bigness bigos bigoses
bigot bigoted bigotry bigots bigs bigshot bigtime bigwig bigwigs bijou bijous
bijoux bike biked biker bikers bikes bikeway bikie bikies biking bikini
bikinis bilayer bilbies bilbo bilboa bilboas bilboes bilbos bilby bile biles
bilevel bilge bilged bilges bilgier bilging bilgy bilian bilians biliary
bilimbi bilious bilk bilked bilker bilkers bilking bilks bill billbug billed
biller billers billet billets billibi billie billies billing billion billman
billmen billon billons billow billows billowy bills billy billyo billyoh
bilobar bilobed bilsted biltong bima bimah bimahs bimanal bimas bimbo bimboes
bimbos bimetal bimodal bimorph bin binal binary binate bind binder binders
bindery bindi binding bindis bindle bindles binds bine bines bing binge binged
binger bingers binges binghi binghis bingies binging bingle bingled bingles
bingo bingos bings bingy binit binits bink binks binman binmen binned binning
binocle binocs bins bint bints bio biochip biocide biodata biofilm biofuel
biog biogas biogen biogens biogeny biogs bioherm biol biology biomass biome
biomes bionic bionics bionomy biont biontic bionts biophor biopic biopics
biopsic biopsy bioptic bios biosis biota biotas biotech biotic biotics biotin
biotins biotite biotope biotron biotype bipack bipacks biparty biped bipedal
bipeds biplane bipod bipods bipolar biprism birch birched birchen birches bird
birddog birded birder birders birdie birdied birdies birding birdman birdmen
birds bireme biremes biretta biriani birk birken birkie birkies birks birl
birle birled birler birlers birles birling birlinn birls biro biros birr
birred birring birrs birse birses birsy birth birthed birther births biryani
bis biscuit bisect bisects bises bish bishes bishop bishops bisk bisks bismar
bismars bismuth bisnaga bison bisons bisque bisques bisson bistate bister
bisters bistort bistro bistros bit bitable bitch bitched bitchen bitches
bitchin bitchy bitcoin bite biter biters bites biting bitings bitless bitmap
bitmaps bito bitok bitoks bitonal bitos bits bitsier bitsy bitt bitte bitted
bitten bitter bittern bitters bittier bitting bittock bitts bitty bitumed
bitumen biuret biurets bivalve bivinyl bivious bivium biviums bivouac bivvied
bivvies bivvy biz bizarre bizarro bizazz bize bizes biznaga bizonal bizone
bizones bizzazz bizzes bk bkcy bkg bks bl blab blabbed blabber blabby blabs
black blacked blacken blacker blackie blackly blacks blacky blad bladder blade
bladed blader bladers blades blading blads blae blaes blaff blaffs blag
blagged blagger blags blague blagues blah blahed blahing blahs blain blains
blaize blam blame blamed blamer blamers blames blaming blammo blams blanch
blanco bland blander blandly blank blanked blanker blanket blankly blanks
blanky blare blared blares blaring blarney blash blashes blashy blast blasted
blaster blastie blasts blasty blat blatant blate blather blats blatt blatted
blatter blatts blaubok blaw blawed blawing blawn blawort blaws blay blays
blaze blazed blazer blazers blazes blazing blazon blazons bldg bleach bleak
bleaker bleakly bleaks bleaky blear bleared blears bleary bleat bleated
bleater bleats bleb blebby blebs bled blee bleed bleeder bleeds bleep bleeped
bleeper bleeps blees blellum blemish blench blend blende blended blender
blendes blends blenny blent blesbok bless blessed blesser blesses blest blet
bletch blets bletted blew blewit blewits bley bleys blight blights blighty
blimey blimeys blimies blimp blimped blimps blimy blin blind blinded blinder
blindly blinds bling blings blini blinis blink blinked blinker blinks blins
blintz blintze blip blipped blips bliss blissed blisses blister blite blites
blithe blither blitz blitzed blitzer blitzes blivet blivets blivit blivits blk
bloat bloated bloater bloats blob blobbed blobby blobs bloc block blocked
blocker blocks blocky blocs blog blogged blogger blogs bloke blokes blokish
blond blonde blonder blondes blonds blood blooded bloods bloody blooey blooie
bloom bloomed bloomer blooms bloomy bloop blooped blooper bloops blore blores
blossom blot blotch blotchy blots blotted blotter blotto blotty bloubok blouse
bloused blouses blouson blousy blow blowby blowbys blowed blower blowers
blowfly blowgun blowie blowier blowies blowing blowjob blown blowoff blowout
blows blowse blowsed blowses blowsy blowup blowups blowy blowze blowzed
blowzes blowzy blub blubbed blubber blubs blucher blude bluded bludes bludge
bludged bludger bludges bluding blue bluecap blued bluefin bluegum blueing
blueish bluejay bluely bluer blues bluest bluesy bluet bluetit bluets bluette
bluey blueys bluff bluffed bluffer bluffly bluffs bluggy bluing bluings bluish
blume blumed blumes bluming blunder blunge blunged blunger blunges blunks
blunt blunted blunter bluntly blunts blur blurb blurbed blurbs blurred blurry
blurs blurt blurted blurter blurts blush blushed blusher blushes bluster blvd
blype blypes bo boa boak boaked boaking boaks boar board boarded boarder
boards boarish boars boart boarts boas boast boasted boaster boasts boat
boated boatel boatels boater boaters boatful boatie boaties boating boatman
boatmen boats bob boba bobac bobacs bobak bobaks bobbed bobber bobbers bobbery
bobbies bobbin bobbing bobbins bobbish bobble bobbled bobbles bobbly bobby
bobcat bobcats bobeche bobfly bobs bobsled bobstay bobtail bobwig bobwigs
bocage bocages bocca bocce bocces bocci boccia boccias boccie boccies boccis
boche boches bock bocked bocking bocks bod bodach bodachs boddle boddles bode
boded bodeful bodega bodegas bodes bodge bodged bodger bodgers bodges bodgie
bodgies bodging bodice bodices bodied bodies bodikin bodily boding bodings
bodkin bodkins bodle bodles bodrag bods body bodying boff boffed boffin
boffing boffins boffo boffola boffos boffs bog boga bogan bogans bogart
bogarts bogbean bogey bogeyed bogeys boggard boggart bogged boggier bogging
boggish boggle boggled boggler boggles boggy bogie bogied bogies bogland bogle
bogles bogoak bogoaks bogon bogong bogongs bogs bogue bogued bogues boguing
bogus bogusly bogwood bogy bogyism bogyman bogymen boh bohea boheas bohemia
boho bohos bohrium bohs bohunk bohunks boil boiled boiler boilers boilery
boiling boiloff boils boing boinged boings boink boinked boinks boite boites
bok boke boked bokes boking boko bokos boks bola bolar bolas bolases bold
bolded bolden bolder boldest bolding boldly bolds bole bolero boleros boles
bolete boletes boleti boletus bolide bolides bolivar bolivia bolix bolixed
bolixes boll bollard bolled bollen bolling bollix bollock bollox bolls bolo
bologna boloney bolos bolshie bolshy bolson bolsons bolster bolt bolted bolter
bolters bolting bolts bolus boluses boma bomas bomb bombard bombast bombax
bombe bombed bomber bombers bombes bombing bomblet bombo bombora bombos bombs
bombyx bona bonaci bonacis bonamia bonanza bonasus bonbon bonbons bonce bonces
bond bondage bonded bonder bonders bonding bondman bondmen bonds bonduc
bonducs bone boned bonedry boner boners bones boneset boney boneyer bonfire
bong bonged bonging bongo bongoes bongos bongs boniato bonier boniest boning
bonings bonism bonist bonists bonita bonitas bonito bonitos bonjour bonk
bonked bonkers bonking bonks bonne bonnes bonnet bonnets bonnie bonnier
bonnily bonnock bonny bonobo bonobos bonsai bonsais bonsoir bonus bonuses
bonxie bonxies bony bonza bonze bonzer bonzes boo boob boobed boobie boobies
boobing boobish booboo boobook booboos boobs booby boocoo boocoos boodie
boodied boodies boodle boodled boodler boodles boody booed booger boogers
boogey boogeys boogie boogied boogies boogy booh boohed boohing boohoo boohoos
boohs booing book booked bookend booker bookers bookful bookie bookies booking
bookish booklet bookman bookmen bookoo bookoos books booksie booksy booky
boolean boom boombox boomed boomer boomers boomier booming boomkin boomlet
booms boomy boon boong boongs boonies boons boor boorish boorka boorkas boors
boos boost boosted booster boosts boot bootboy booted bootee bootees bootery
booth booths bootie booties booting bootleg boots bootses booty booze boozed
boozer boozers boozes boozey boozier boozily boozing boozy bop bopeep bopeeps
bopped bopper boppers bopping boppish bops bor bora boraces boracic borage
borages borak boral borals borane boranes boras borate borated borates borax
boraxes borazon bord bordar bordars borde bordel bordels border borders
bordure bore boreal boreas bored boredom boree boreen boreens borel borer
borers bores borg borgo borgos boric boride borides boring borings bork borked
borking borks born borne borneol bornite boron boronia boronic borons borough
borrel borrow borrows bors borsch borscht borsht borshts borstal bort borts
bortsch borty bortz bortzes borzoi borzois bos boscage bosche bosh boshbok
boshes bosk boskage bosker bosket boskets boskier bosks bosky bosom bosomed
bosoms bosomy boson bosons bosque bosques bosquet boss bossdom bossed bosser
bosses bosset bossets bossier bossies bossily bossing bossism bossy boston
bostons bostryx bosun bosuns bot bota botanic botany botargo botas botch
botched botcher botches botchy botel botels botfly both bother bothers bothie
bothies bothole bothria bothy botnet botnets boto botonee botos bots bott
botte bottega bottes botties bottine bottle bottled bottler bottles bottom
bottoms bottony botts botty botulin boubou boubous bouche boudin boudins
boudoir bouffe bouffes bouge bough boughed boughs bought bougie bougies
bouilli bouk bouks boulder boule boules boulle boulles boult boulted boulter
boults bounce bounced bouncer bounces bouncy bound bounded bounden bounder
bounds bounty bouquet bourbon bourder bourdon bourgs bourkha bourlaw bourn
bourne bournes bourns bourse bourses boursin bouse boused bouses bousing bousy
bout boutade bouton boutons bouts bouvier bovate bovates bovid bovids bovine
bovines bovver bow bowbent bowboy bowed bowel boweled bowels bower bowered
bowers bowery bowet bowets bowfin bowfins bowhead bowing bowings bowknot bowl
bowlder bowled bowleg bowlegs bowler bowlers bowless bowlful bowlike bowline
bowling bowls bowman bowmen bowpot bowpots bows bowsaw bowse bowsed bowser
bowsers bowses bowshot bowsing bowtie bowwow bowwows bowyang bowyer bowyers
box boxball boxcar boxcars boxed boxen boxer boxers boxes boxfish boxful
boxfuls boxhaul boxier boxiest boxily boxing boxings boxlike boxroom boxtree
boxwood boxy boy boyar boyard boyards boyars boyau boyaux boychik boycott boyg
boygs boyhood boyish boyla boylas boyo boyos boys bozo bozos bp bpm bps br bra
brabble braccia braccio brace braced bracer bracero bracers braces brach
braches brachet brachia brachs bracing brack bracken bracket bracks bract
bracted bracts brad bradawl bradded bradoon brads brae braes brag bragged
bragger braggy bragly brags brahma brahmas brahmin braid braided braider
braids brail brailed braille brails brain brained brains brainy braise braised
braises braize braizes brake braked brakes brakier braking braky braless
bramble brambly brame bran branch branchy brand branded brander brands brandy
brangle brank branked branks branle branles branned branner branny brans
bransle brant brantle brants bras brasero brash brasher brashes brashly brashy
brasier brasil brasils brass brassed brasses brasset brassie brassy brat brats
brattle bratty brava bravado bravas brave braved bravely braver bravers
bravery braves bravest bravi braving bravo bravoed bravoes bravos bravura
bravure braw brawer brawest brawl brawled brawler brawlie brawls brawly brawn
brawned brawns brawny braws braxies braxy bray brayed brayer brayers braying
brays braza brazas braze brazed brazen brazens brazer brazers brazes brazier
brazil brazils brazing breach bread breaded breads breadth bready break
breaker breaks breakup bream breamed breams breast breasts breath breathe
breaths breathy breccia brecham brechan bred brede breded bredes breding bree
breech breed breeder breeds breeks brees breeze breezed breezes breezy bregma
brehon brehons brei breis brens brent brents brere breton bretons breve breves
brevet brevets brevier brevity brew brewage brewed brewer brewers brewery
brewing brewis brewpub brews brewski briar briard briards briared briars
briary bribe bribed bribee bribees briber bribers bribery bribes bribing brick
bricked bricken brickie brickle bricks bricky bricole bridal bridals bride
brides bridge bridged bridges bridie bridies bridle bridled bridler bridles
bridoon brie brief briefed briefer briefly briefs brier briered briers briery
bries brig brigade brigand bright brights brigs brigue brigued brigues brill
brillo brillos brills brim brimful briming brimmed brimmer brims brin brinded
brindle brine brined briner briners brines bring bringer brings brinier
brinies brining brinish brinjal brink brinks brins briny brio brioche briony
brios briquet bris brisant brisk brisked brisken brisker brisket briskly
brisks brisses bristle bristly bristol brisure brit brith briths brits britska
britt brittle brittly britts britzka bro broach broad broadax broaden broader
broadly broads brocade brocage brocard broch brochan brochs brock brocked
brocket brocks brocoli brog brogan brogans brogged brogh broghs brogs brogue
brogues broider broil broiled broiler broils brokage broke broken broker
brokers brokery broking brolga brolgas brolly bromal bromals bromate brome
bromes bromic bromid bromide bromids bromin bromine bromins bromism bromize
brommer bromo bromos bronc bronchi broncho bronco broncos broncs bronze
bronzed bronzen bronzer bronzes bronzy broo brooch brood brooded brooder
broods broody brook brooked brookie brooks brool brools broom broomed brooms
broomy broos broose brooses bros brose broses brosy broth brothel brother
broths brothy brough broughs brought brow browed brown browned browner brownie
browns browny brows browse browsed browser browses browst browsts browsy brr
brrr bruchid brucin brucine brucins brucite bruckle brugh brughs bruhaha bruin
bruins bruise bruised bruiser bruises bruit bruited bruiter bruits brulot
brulots brulyie brulzie brumal brumby brume brumes brumous brunch brunet
brunets brung brunt brunted brunts brush brushed brusher brushes brushup
brushy brusk brusker bruskly brusque brust brut brutal brute bruted brutely
bruter bruters brutes brutify bruting brutish brutism brux bruxed bruxes
bruxing bruxism bryony bs btl btry bu buat buats buaya buayas buaze buazes bub
buba bubal bubale bubales bubalis bubals bubba bubbas bubbies bubble bubbled
bubbler bubbles bubbly bubby bubinga bubo buboed buboes bubonic bubs bubu
bubukle bubus buccal buccina buchu buchus buck bucked buckeen bucker buckers
bucket buckets buckeye buckie buckies bucking buckish buckle buckled buckler
buckles bucko buckoes buckos buckra buckram buckras bucks bucksaw bucku buckus
bucolic bud budded budder budders buddha buddhas buddhi buddied buddies
budding buddle buddled buddles buddy budge budged budger budgero budgers
budges budget budgets budgie budgies budging budless budlike budmash budo
budos buds budworm bueno buff buffa buffalo buffe buffed buffer buffers
buffest buffet buffets buffi buffier buffing buffo buffoon buffos buffs buffy
bufo bug bugaboo bugbane bugbear bugeye bugeyed bugeyes bugged bugger buggers
buggery buggier buggies bugging buggy bugle bugled bugler buglers bugles
buglet buglets bugling bugloss bugong bugongs bugout bugs bugseed bugsha
bugshas bugwort buhl buhls buhr buhrs build builded builder builds buildup
built builtin buirdly bukshee bukshi bukshis bul bulb bulbar bulbed bulbel
bulbels bulbil bulbils bulbing bulblet bulbous bulbs bulbul bulbuls bulgar
bulgars bulge bulged bulger bulgers bulges bulghar bulghur bulgier bulgine
bulging bulgur bulgurs bulgy bulimia bulimic bulimus bulimy bulk bulkage
bulked bulker bulkers bulkier bulkily bulking bulks bulky bull bulla bullace
bullae bullary bullas bullate bullbar bullbat bulldog bulled bullet bullets
bullied bullier bullies bulling bullion bullish bullock bullous bullpen bulls
bully bulrush bulse bulses bulwark bum bumalo bumbag bumbags bumbee bumble
bumbled bumbler bumbles bumbo bumboat bumbos bumelia bumf bumfs bumkin bumkins
bummalo bummed bummel bummels bummer bummers bummest bumming bummock bump
bumped bumper bumpers bumph bumphs bumpier bumpily bumping bumpkin bumpoff
bumps bumpy bums bun buna bunas bunce bunced bunces bunch bunched bunches
bunchy buncing bunco buncoed buncoes buncos bund bunded bundies bunding
bundist bundle bundled bundler bundles bundook bunds bundt bundts bundu bundy
bung bunged bungee bungees bungey bungeys bungie bungies bunging bungle
bungled bungler bungles bungs bungy bunia bunias bunion bunions bunje bunjee
bunjees bunjes bunjie bunjies bunjy bunk bunked bunker bunkers bunking bunko
bunkoed bunkoes bunkos bunks bunkum bunkums bunn bunnia bunnias bunnies bunns
bunny bunraku buns bunt buntal buntals bunted bunter bunters bunting bunts
bunty bunya bunyas bunyip bunyips buoy buoyage buoyant buoyed buoying buoys
buppie buppies buppy buqsha buqshas bur bura buran burans buras burb burble
burbled burbler burbles burbly burbot burbots burbs burd burdash burden
burdens burdie burdies burdock burds bureau bureaus bureaux buret burets
burette burg burgage burgee burgees burgeon burger burgers burgess burgh
burghal burgher burghs burghul burglar burgle burgled burgles burgoo burgoos
burgout burgs burhel burhels burial burials buried burier buriers buries burin
burins buriti buritis burka burkas burke burker burkers burkes burkite burl
burlap burlaps burled burler burlers burlesk burley burleys burlier burlily
burling burls burly burn burned burner burners burnet burnets burnie burnies
burning burnish burnous burnout burns burnt burnup buroo buroos burp burped
burping burps burr burred burrel burrell burrels burrer burrers burrhel
burrier burring burrito burro burros burrow burrows burrs burry burs bursa
bursae bursal bursar bursars bursary bursas bursate burse burseed bursera
burses burst bursted burster bursts burthen burton burtons burweed bury
burying bus busbar busbars busbies busboy busboys busby bused buses busgirl
bush bushed bushel bushels busher bushers bushes bushido bushier bushily
bushing bushman bushmen bushpig bushtit bushwa bushwah bushwas bushy busied
busier busies busiest busily busing busings busk busked busker buskers busket
buskin busking buskins busks busky busload busman busmen buss bussed busses
bussing bussu bussus bust bustard busted bustee bustees buster busters bustic
bustics bustier busting bustle bustled bustler bustles busts busty busy
busying but butanal butane butanes butanol butch butcher butches bute butene
butenes buteo buteos butes butle butled butler butlers butlery butles butling
butment buto butoh butohs butos buts butsu butt buttals butte butted butter
butters buttery buttes butties butting buttle buttled buttles buttock button
buttons buttony butts butty butut bututs butyl butyls butyral butyric butyrin
butyryl buxom buxomer buxomly buy buyable buyback buyer buyers buying buyoff
buyoffs buyout buyouts buys buzuki buzukia buzukis buzz buzzard buzzcut buzzed
buzzer buzzers buzzes buzzing buzzsaw buzzwig buzzy bwana bwanas bwazi bwazis
bx bxs by bycatch bycoket bye byelaw byelaws byes bygoing bygone bygones
byhand byke byked bykes byking bylaw bylaws byline bylined byliner bylines
bylive byname bynames bypass bypast bypath bypaths byplace byplay byplays byre
byreman byremen byres byrl byrlady byrlaw byrlaws byrled byrling byrls byrnie
byrnies byroad byroads byroom bys byssal byssi byssine byssoid byssus bytalk
bytalks byte bytes bytime byway byways bywoner byword bywords bywork byworks
byzant byzants cab caba cabal cabala cabalas cabals cabana cabanas cabaret
cabas cabases cabbage cabbagy cabbala cabbed cabbie cabbies cabbing cabby
caber cabers cabezon cabildo cabin cabined cabinet cabins cable cabled cabler
cablers cables cablet cablets cabling cabman cabmen cabob cabobs caboc caboclo
cabocs cabomba caboose cabrie cabries cabrit cabrits cabs caliber callboy
calumba camber cambers cambia cambial cambism cambist cambium camboge cambrel
cambric canbank capable capably carabao carabid carabin caramba carb carbarn
carbene carbide carbies carbine carbo carbon carbons carbora carbos carboy
carboys carbs carby caribe caribes caribou carob carobs casaba casabas casbah
casbahs cashbox cassaba catawba catbird catboat cattabu cebid cebids ceboid
ceboids ceiba ceibas celeb celebs cembali cembalo cembra cembras cerebra
chablis chabouk chabuk chabuks chaebol chamber chebec chebecs cherub cherubs
chibol chibols chibouk chimb chimbly chimbs chobdar chub chubbed chubby chubs
cibol cibols ciboria ciboule citable clabber clamber climb climbed climber
climbs clobber clomb clotbur club clubbed clubber clubby clubman clubmen clubs
clumber coalbin coalbox coarb coarbs cob cobalt cobalts cobb cobbed cobber
cobbers cobbier cobbing cobble cobbled cobbler cobbles cobbs cobby cobia
cobias coble cobles cobloaf cobnut cobnuts cobra cobras cobric cobs coburg
coburgs cobweb cobwebs cobza cobzas codable cohab cohabit cohabs cohibit
colbies colby colibri colobi colobid colobus coluber comarb comarbs comb
combat combats combe combed comber combers combes combine combing comble combo
combos combs combust comby confab confabs contrib coomb coombe coombes coombs
copaiba copyboy corban corbans corbe corbeau corbeil corbel corbels corbie
corbies corbina corby cornbin corncob corymb corymbs coulomb courb cowbane
cowbell cowbind cowbird cowboy cowboys cowherb coxcomb crab crabbed crabber
crabby crabs crambe crambes crambo crambos crib cribbed cribber cribble cribs
crombie crowbar crubeen crumb crumbed crumber crumble crumbly crumbs crumbum
crumby crybaby cub cubage cubages cubbed cubbies cubbing cubbish cubby cube
cubeb cubebs cubed cuber cubers cubes cubhood cubic cubica cubical cubicle
cubicly cubics cubing cubism cubisms cubist cubists cubit cubital cubiti
cubits cubitus cubless cuboid cuboids cubs cudbear cueball cumbent cumber
cumbers cumbia cumbias curable curably curb curbed curber curbers curbing
curbs cutback cutbank cyborg cyborgs cybrid cybrids cymbal cymbalo cymbals dab
dabbed dabber dabbers dabbing dabble dabbled dabbler dabbles daboia daboias
dabs dabster dagaba dagabas dagoba dagobas dambrod darb darbar darbars darbies
darbs datable databus daub daube daubed dauber daubers daubery daubes daubier
daubing daubry daubs dauby daybed daybeds daybook dayboy db dbl deb debacle
debag debags debar debark debarks debars debase debased debaser debases debate
debated debater debates debauch debbies debby debeak debeaks debel debels
debile debit debited debitor debits debone deboned deboner debones debosh
deboss debouch debrief debris debs debt debted debtee debtees debtor debtors
debts debud debuds debug debugs debunk debunks deburr deburrs debus debut
debuted debuts debye debyes decarb decarbs decibel deedbox deleble delible
demob demobs deorbit derbies derby derib deribs desorb desorbs dhobi dhobis
diabase diable diables diablo diabolo dib dibasic dibbed dibber dibbers
dibbing dibble dibbled dibbler dibbles dibbs dibbuk dibbuks dibs dibutyl
dicebox dieb dieback diebs dimble dimbles dingbat diobol diobols dirtbag
disable disband disbar disbark disbars disbud disbuds dislimb disobey disrobe
disturb djebel djebels djibbah doab doable doabs dob dobbed dobber dobbers
dobbie dobbies dobbin dobbing dobbins dobby dobhash dobie dobies dobla doblas
doblon doblons dobra dobras dobro dobros dobs dobson dobsons doby docible
dogbane dogbolt doob doobie doobies dorbug dorbugs double doubled doubler
doubles doublet doubly doubt doubted doubter doubts dowable downbow drab
drabbed drabber drabbet drabble drabby drabler drably drabs dragbar drawbar
drawboy drib dribbed dribble dribbly driblet dribs driveby droob droobs drub
drubbed drubber drubs drumble dryable drybeat dsobo dsobos dub dubbed dubber
dubbers dubbin dubbing dubbins dubiety dubious dubnium dubs dumb dumbed dumber
dumbest dumbing dumbly dumbo dumbos dumbs dumpbin dunbird dupable durable
durably durbar durbars dustbin dweeb dweebs dyable dybbuk dybbuks dyeable
earbash earbob earbobs earbud earbuds earlobe eatable ebb ebbed ebbet ebbets
ebbing ebbless ebbs ebbtide ebon ebonics ebonies ebonist ebonite ebonize ebons
ebony ebook ebooks ebriate ebriety ebriose ecbole ecboles ecbolic edible
edibles effable elbow elbowed elbows embace embaced embaces embale embaled
embales emball emballs embalm embalms embank embanks embar embargo embark
embarks embars embase embased embases embassy embay embayed embays embed
embeds ember embers emblaze emblem emblema emblems emblic emblics embloom
embody embog embogs embogue emboil emboli embolic embolus emboly embosk
embosks embosom emboss embound embow embowed embowel embower embows embox
emboxed emboxes embrace embraid embrave embread embroil embrown embrue embrued
embrues embrute embryo embryol embryon embryos embus embusy enable enabled
enabler enables enbloc englobe engobe engobes enjamb enjambs ennoble enrobe
enrobed enrober enrobes entomb entombs enwomb enwombs eobiont ephebe ephebes
ephebi ephebic epheboi ephebos ephebus epiboly equable equably erbia erbium
erbiums errable erub erubs esbat esbats escribe exabyte exhibit exurb exurban
exurbia exurbs eyeable eyeball eyebar eyebars eyebath eyebeam eyebolt eyebrow
fab fable fabled fabler fablers fables fabliau fabling fabric fabrics fabs
fabular fadable faible faibles falbala fanboy fanboys farebox fatback fatbird
febrile feeb feeble feebler feebly feebs feedbag feedbox ferbam ferbams fib
fibbed fibber fibbers fibbery fibbing fiber fibered fibers fibril fibrils
fibrin fibrins fibro fibroid fibroin fibroma fibros fibrose fibrous fibs
fibster fibula fibulae fibular fibulas fidibus figbird filabeg filbert filibeg
fimble fimbles fimbria finable finback firebox firebug fivebar fixable flab
flabby flabs flambee flambes flatbed fleabag flub flubbed flubber flubdub
flubs flyable flyback flybane flybelt flyblew flyblow flyboat flybook flyboy
flyboys flyby flybys fob fobbed fobbing fobs fogbank fogbow fogbows foible
foibles foobar footbag footbar footbed footboy forb forbad forbade forbare
forbear forbid forbids forbode forbore forbs forby forbye forebay foreby
forebye frabbit freebee freebie friable fribble frisbee frogbit fryable fub
fubar fubbed fubbery fubbing fubby fubs fubsier fubsy fumble fumbled fumbler
fumbles furbish fusebox fusible fusibly fuzzbox fynbos gab gabbard gabbart
gabbed gabber gabbers gabbier gabbing gabble gabbled gabbler gabbles gabbro
gabbros gabby gabelle gabfest gabies gabion gabions gable gabled gables gablet
gablets gabling gaboon gaboons gabs gaby galabea galabia gamb gamba gambade
gambado gambas gambe gambeer gambes gambet gambets gambia gambias gambier
gambir gambirs gambist gambit gambits gamble gambled gambler gambles gambo
gamboge gambol gambols gambos gambrel gambs gamebag garb garbage garbagy garbe
garbed garbes garbing garble garbled garbler garbles garbo garboil garbos
garbs garbure gasbag gasbags gazabo gazabos gazebo gazebos gearbox gebel
gebels gebur geburs geebung gelable gemsbok gerbe gerbera gerbes gerbil
gerbile gerbils getable ghibli ghiblis gib gibbed gibber gibbers gibbet
gibbets gibbing gibbon gibbons gibbose gibbous gibe gibed gibel gibels giber
gibers gibes gibing giblet giblets gibs gibson gibsons gibus gibuses gigabit
gilbert gimbal gimbals gimble givable gleba glebal glebe glebes glebous gleby
glib glibber glibly glob global globate globby globe globed globes globin
globing globins globoid globose globous globs globule globy gob goban gobang
gobangs gobans gobbed gobbet gobbets gobbi gobbing gobble gobbled gobbler
gobbles gobbo gobies gobiid gobioid goblet goblets goblin goblins gobo goboes
gobonee gobony gobos gobs goburra goby goldbug gombeen gombo gombos gombro
gombros goober goobers goodby goodbye goodbys goombah goombay gownboy grab
grabbed grabber grabble grabby graben grabens grabs graysby grebe grebes
gribble grub grubbed grubber grubby grubs grumble grumbly grysbok gub gubbah
gubbahs gubbins gubs guib gumball gumbo gumboil gumboot gumbos gunboat gybe
gybed gybes gybing gymbal gymbals habdabs habile habit habitan habitat habited
habits habitus hable haboob haboobs habu habus hackbut hagbolt hagborn hagbush
hagbut hagbuts halberd halbert halibut hamba hamble hambled hambles hambone
hamburg handbag harbor harbors hardbag hatable hatband hatbox hauberk hautboy
hawbuck hawkbit hayband haybote haybox hebe heben hebenon hebes hebetic hejab
hejabs helibus hellbox henbane henbit henbits herb herbage herbal herbals
herbary herbed herbier herbist herblet herbose herbous herbs herby herdboy
hereby hewable hibachi hidable highboy hijab hijabs hipbath hipbone hirable
hob hobbed hobber hobbers hobbies hobbing hobbish hobbit hobbits hobble
hobbled hobbler hobbles hobby hobday hobdays hoblike hobnail hobnob hobnobs
hobo hobodom hoboed hoboes hoboing hoboism hobos hobs hogback holibut hombre
hombres homburg homeboy hopbind hopbine hornbug hotbed hotbeds hotbox howbeit
hub hubbies hubbly hubbub hubbubs hubby hubcap hubcaps hubris hubs humble
humbled humbler humbles humbly humbug humbugs humbuzz hurlbat husband hushaby
hybrid hybrids hybris iamb iambi iambic iambics iambist iambs iambus ib ibex
ibexes ibices ibid ibidem ibis ibises iceball iceberg iceboat icebox ichabod
ignoble ignobly ikebana illbred imbalm imbalms imbark imbarks imbase imbased
imbases imbathe imbed imbeds imbibe imbibed imbiber imbibes imblaze imbody
imbosk imbosom imbower imbrex imbrown imbrue imbrued imbrues imbrute imbue
imbued imbues imbuing imburse inbeing inbent inboard inbond inborn inbound
inbox inboxes inbreak inbred inbreds inbreed inbring inbuilt inburst inby
inbye incubi incubus indaba indabas inglobe inhabit inhibin inhibit inkblot
inorb inorbed inorbs inqilab intomb intombs isabel isba isbas isobar isobare
isobars isobase isobath izba izbas jab jabbed jabber jabbers jabbing jabble
jabbled jabbles jabers jabiru jabirus jabot jabots jabs jacobin jacobus jamb
jambe jambeau jambed jambee jambees jamber jambers jambes jambeux jambing
jambiya jambo jambok jamboks jambone jambool jambos jambs jambu jambul jambuls
jambus jawbone jaybird jazzbo jazzbos jebel jebels jelab jelabs jellaba jerbil
jerbils jerboa jerboas jetbead jezebel jib jibaro jibaros jibb jibbah jibbahs
jibbed jibber jibbers jibbing jibboom jibbs jibe jibed jiber jibers jibes
jibing jibs jigaboo job jobbed jobber jobbers jobbery jobbing jobe jobed jobes
jobing jobless jobname jobs joeboat jojoba jojobas juba jubas jubate jubbah
jubbahs jube jubes jubhah jubhahs jubile jubilee jubiles jujube jujubes
jukebox jumbal jumbals jumbie jumbies jumble jumbled jumbler jumbles jumbly
jumbo jumbos jumbuck jumby kab kabab kababs kabaddi kabaka kabakas kabala
kabalas kabar kabars kabaya kabayas kabbala kabele kabeles kabiki kabikis
kabob kabobs kaboom kabs kabuki kabukis kalimba kanban kanbans kasbah kasbahs
kb kbar kbars kebab kebabs kebar kebars kebbie kebbies kebbock kebbuck kebele
kebeles keblah keblahs kebob kebobs kembed kembo kembos khotbah khotbeh
khutbah kibbe kibbeh kibbehs kibbes kibbi kibbis kibbitz kibble kibbled
kibbles kibbutz kibe kibei kibeis kibes kibitka kibitz kibla kiblah kiblahs
kiblas kibosh kilobar kilobit kimbo kimboed kimbos kincob kincobs kirbeh
kirbehs kitbag kitbags knob knobbed knobber knobble knobbly knobby knobs knub
knubble knubbly knubby knubs kob koban kobang kobangs kobans kobo kobold
kobolds kobos kobs kolbasi kombu kombus krab krabs krubi krubis krubut krubuts
kurbash kybosh lab labara labarum labda labdas label labeled labeler labella
labels labia labial labials labiate labile labis labises labium lablab lablabs
labor labored laborer labors labra labret labrets labrid labroid labrose
labrum labrums labrys labs ladybug lakebed lamb lambada lambale lambast lambda
lambdas lambed lambent lamber lambers lambert lambie lambier lambies lambing
lambkin lamboys lambs lamby larbo larbos lavabo lavabos lawbook layback layby
lazybed lb lbs lbw leafbud lebbek lebbeks leben lebens legible legibly lesbian
lesbic lesbo lesbos liable lib libant libate libated libates libbard libbed
libber libbers libbing libel libeled libelee libeler libels liber liberal
libero liberos libers liberty libido libidos libken libkens liblab liblabs
libra librae library libras librate libri libs liftboy likable likably limb
limba limbas limbate limbeck limbed limber limbers limbi limbic limbier
limbing limbo limboed limbos limbous limbs limbus limby linable linkboy
livable lob lobar lobate lobated lobbed lobber lobbers lobbied lobbies lobbing
lobby lobbyer lobe lobed lobefin lobelet lobelia lobes lobi lobing lobings
lobiped lobo lobola lobolas lobolo lobolos lobos lobose lobs lobster lobular
lobule lobules lobuli lobulus lobus lobworm lockbox logbook lombard longbow
loobies looby losable lovable lovably lovebug lowball lowbell lowborn lowboy
lowboys lowbred lowbrow lubbard lubber lubbers lube lubed lubes lubfish lubing
lubra lubras lubric lullaby lumbago lumbang lumbar lumbars lumber lumbers mabe
mabes macaber macabre macumba mahaleb mailbag mailbox makable mamba mambas
mambo mamboed mamboes mambos mangaby marabou marble marbled marbler marbles
marbly marimba marybud mastaba maybe maybes maybird maybush mazhbi mazhbis mb
mbira mbiras mebos megabar megabit member members membral mib mibs microbe
midrib midribs mihrab mihrabs milneb milnebs mimbar mimbars minable minbar
minbars minibar minibus minicab minilab miombo miombos mirable mirbane misbias
misbill misbind misborn mistbow mixable mixible mob mobbed mobber mobbers
mobbie mobbies mobbing mobbish mobbism mobble mobbled mobbles mobby mobcap
mobcaps mobile mobiles moble mobled mobs mobsman mobsmen mobster moonbow
morbid morbus movable movably mowburn mudbath mudbug mudbugs mumble mumbled
mumbler mumbles mumbly mutable mutably myotube myrbane nab nabbed nabber
nabbers nabbing nabe nabes nabis nabk nabks nabla nablas nabob nabobs nabs
nabses naebody namable nanobot nashgab nawab nawabs nearby neb nebbed nebbich
nebbing nebbish nebbuk nebbuks nebeck nebecks nebek nebeks nebel nebels nebish
nebris nebs nebula nebulae nebular nebulas nebule nebules nebuly neemb neembs
nelumbo netback netball netbook newbie newbies newborn newsboy nib nibbed
nibbing nibble nibbled nibbler nibbles niblick niblike nibs nimb nimbed nimbi
nimble nimbler nimbly nimbus nimby nimbys niobate niobic niobite niobium
niobous nob nobbier nobbily nobble nobbled nobbler nobbles nobbut nobby noble
nobler nobles noblest nobly nobody nobs nombles nombril nonbank nonbody
nonbook nosebag notable notably nub nubbed nubbier nubbin nubbins nubble
nubbled nubbles nubbly nubby nubia nubias nubile nubs nubuck nubucks numb
numbat numbats numbed number numbers numbest numbing numbles numbly numbs
nybble nybbles ob oba obang obangs obas obb obconic obdt obduce obdure obdured
obdures obe obeah obeahs obeche obeches obeism obeli obelia obelias obelion
obelisk obelism obelize obelus obento obentos obes obese obesely obesity obey
obeyed obeyer obeyers obeying obeys obi obia obias obied obiing obiism obiisms
obiit obis obit obital obiter obits obitual obj object objects objet objets
objure objured objures oblast oblasti oblasts oblate oblates oblige obliged
obligee obliger obliges obligor oblique oblong oblongs obloquy obo oboe oboes
oboist oboists obol obolary obole oboles oboli obols obolus obos obovate
obovoid obruk obruks obs obscene obscure obsequy observe obsess obsign obsigns
obstet obtain obtains obtect obtend obtest obtests obtrude obtund obtunds
obtuse obtuser obverse obvert obverts obviate obvious oddball offbeat oilbird
omber ombers ombu ombus omnibus onboard oobit oobits orb orbed orbier orbiest
orbing orbit orbita orbital orbitas orbited orbiter orbits orbless orbs orby
orebody oribi oribis ouabain oubit oubits ourebi ourebis outback outbake
outbar outbark outbars outbawl outbeam outbeg outbegs outbid outbids outbox
outbrag outbred outbulk outburn outbuy outbuys outby outbye overbed overbet
overbid overbig overbuy overby overdub ovibos owerby ownable oxbird oxblood
oxbow oxbows pablum pablums pabular pabulum pacable pageboy palabra papable
papboat parable parbake parboil paribus patball patible paxiuba payable
payably payback paystub peatbog peba pebas pebble pebbled pebbles pebbly
pedicab peebeen peekabo peepbo pegbox pembina perturb phobia phobias phobic
phobics phobism phobist phoebe phoebes phoebus piasaba pibal pibals pibgorn
pibroch piebald pigboat pillbox pinball pinbone placebo playbox playboy
playbus pleb plebby plebe plebean plebes plebify plebs pliable pliably plowboy
plumb plumbed plumber plumbic plumbs plumbum poblano poboy poboys poebird
pokable pombe pombes poorboy posable postbag postbox postboy postbus potable
potbank potboil potboy potboys potherb prabble prebade prebake prebend prebid
prebids prebill prebind preboil prebook preboom preborn prebuy prebuys prefab
prefabs preverb pribble prob proband probang probate probe probed prober
probers probes probing probit probits probity problem probs proverb pub pubbed
pubbing puberal puberty pubes pubic pubis pubises publ public publics publish
pubs pueblo pueblos putback pyebald qabala qabalah qabalas qibla qiblas qubit
qubits qubyte qubytes quibble rabanna rabat rabato rabatos rabats rabatte
rabbet rabbets rabbi rabbies rabbin rabbins rabbis rabbit rabbits rabbity
rabble rabbled rabbler rabbles rabboni rabi rabic rabid rabidly rabies rabis
ragbag ragbags ragbolt railbed railbus rainbow rakable rambla ramblas ramble
rambled rambler rambles rapable rarebit rasbora ratable ratably ratbag ratbags
rawbone rbi reb reback rebacks rebadge rebait rebaits rebar rebars rebate
rebated rebater rebates rebato rebatos rebbe rebbes rebec rebeck rebecks
rebecs rebegan rebegin rebegun rebel rebels rebid rebids rebill rebills rebind
rebinds rebirth rebit rebite rebites reblend reblent rebloom reboant reboard
rebody reboil reboils rebook rebooks reboot reboots rebop rebops rebore
rebored rebores reborn rebound rebozo rebozos rebrace rebred rebreed rebs
rebuff rebuffs rebuild rebuilt rebuke rebuked rebuker rebukes rebury rebus
rebuses rebut rebuts rebuy rebuys reclimb recomb recombs redback redbait
redbay redbays redbird redbone redbud redbuds redbug redbugs redoubt redub
redubs reebok reeboks reedbed rehab rehabs reitbok relabel remblai remble
rembled rembles replumb reprobe resorb resorbs retable retablo reverb reverbs
rhabdom rhabdus rhebok rheboks rhomb rhombi rhombic rhomboi rhombos rhombs
rhombus rhubarb rhumb rhumba rhumbas rhumbs rib ribald ribalds riband ribands
ribaud ribband ribbed ribber ribbers ribbier ribbies ribbing ribbon ribbons
ribbony ribby ribcage ribes ribeye ribeyes ribibe ribible ribier ribiers
ribless riblet riblets riblike ribose riboses ribs ribston ribwork ribwort
ridable ringbit risible risibly roadbed rob robalo robalos roband robands
robbed robber robbers robbery robbin robbing robbins robe robed rober robers
robes robin robing robings robinia robins roble robles robomb robot robotic
robotry robots robs robust robusta rockaby roebuck rollbar rooibos ropable
rosebay rosebud rowable rowboat rub rubaboo rubace rubaces rubai rubasse
rubati rubato rubatos rubbed rubber rubbers rubbery rubbies rubbing rubbish
rubble rubbled rubbles rubbly rubby rubdown rube rubefy rubel rubella rubels
rubeola rubes rubicon rubidic rubied rubier rubies rubiest rubify rubigo
rubigos rubine rubious ruble rubles ruboff ruboffs rubout rubouts rubric
rubrics rubs rubus ruby rubying rudesby rugbies rugby rulable rumba rumbaed
rumbas rumble rumbled rumbler rumbles rumbly rumbo rumbos runback rurban rybat
rybats sab sabal sabals sabaton sabayon sabbat sabbath sabbats sabbed sabbing
sabe sabed sabeing sabella saber sabered sabers sabes sabin sabine sabines
sabins sabir sabirs sabji sabjis sabkha sabkhah sabkhas sabkhat sable sabled
sables sabling sabot saboted sabots sabra sabras sabre sabred sabres sabreur
sabring sabs saburra sacbut sacbuts sackbut sagbut sagbuts sahib sahiba
sahibah sahibas sahibs salable salably salband saltbox samba sambaed sambal
sambals sambar sambars sambas sambhar sambhur sambo sambol sambols sambos
sambuca sambuke sambur samburs sandbag sandbar sandbox sandboy sandbur sanddab
saprobe sassaby sauba saubas savable sawbill sawbuck saxtuba sayable sb sbirri
sbirro scab scabbed scabble scabby scabies scabrid scabs scamble scarab
scarabs schlub schlubs scrab scrabs scribal scribe scribed scriber scribes
scrobe scrobes scrub scrubby scrubs scuba scubaed scubas scumbag scumber
scumble scybala seabag seabags seabank seabed seabeds seabird seaboot sebacic
sebasic sebate sebates sebific sebum sebums sebundy seeable seedbed seedbox
semble serdab serdabs setback sewable shabble shabby shamba shamble shambly
shebang shebean shebeen sherbet shibah shibahs shipboy shlub shlubs shoebox
shopboy showbiz showbox shrub shrubby shrubs siabon siabons sib sibb sibbs
sibling sibs sibship sibyl sibylic sibyls sickbay sickbed sidebar sidebox
simba sizable sizably sjambok skiable skibob skibobs skyborn skybox skylab
slab slabbed slabber slabby slabs slob slobbed slobber slobby slobs slub slubb
slubbed slubber slubbs slubby slubs slumber slumbry slurb slurban slurbs snab
snabble snabs sneb snebbed snebs snib snibbed snibs snob snobby snobs snub
snubbed snubber snubby snubs soapbox sob soba sobas sobbed sobber sobbers
sobbing sobeit sober sobered soberer soberly sobers sobful sobole soboles sobs
sofabed soluble solubly somber sombers sombre sombred sombres sorb sorbate
sorbed sorbent sorbet sorbets sorbic sorbing sorbite sorbo sorbos sorbose
sorbs sorbus soroban soubise sowable sowback soybean spambot spitbox squab
squabby squabs squib squibs stab stabbed stabber stabile stable stabled
stabler stables stably stabs standby stembok stewbum stibial stibine stibium
stilb stilbs stob stobbed stobs strobe strobes strobic strobil stromb strombs
stub stubbed stubble stubbly stubbs stubby stubs stumble stumbly suable suably
sub suba subacid subact subacts subadar subah subahs subalar subaqua subarea
subarid subas subatom subbase subbass subbed subbie subbies subbing subbred
subby subcell subclan subcode subcool subcult subdean subdeb subdebs subdual
subduce subduct subdue subdued subduer subdues subecho subedar subedit suber
suberic suberin subers subfeu subfeus subfile subfix subfusc subfusk subgoal
subgum subgums subhead subidea subitem subito subj subject subjoin sublate
sublet sublets sublime subline sublot sublots subman submen submenu submiss
submit submits subnet subnets suboral suborn suborns suboval subpar subpart
subplot subrace subrent subring subrule subs subsale subsea subsect subsere
subset subsets subside subsidy subsist subsite subsoil subsong subsume subtack
subtask subtaxa subteen subtend subtest subtext subtil subtile subtle subtler
subtly subtone subtype subunit suburb suburbs subvene subvent subvert subway
subways subzero subzone succuba succube succubi succumb sueable sunback
sunbake sunbath sunbeam sunbeat sunbed sunbeds sunbelt sunbird sunbow sunbows
sunburn superb surbase surbate surbed swab swabbed swabber swabbie swabby
swabs swingby swobber sybil sybils sybo syboe syboes sybotic sybow sybows
syllabi symbion symbiot symbol symbols tab tabanca tabanid tabard tabards
tabaret tabbed tabbied tabbies tabbing tabbis tabby tabefy taber tabered
tabers tabes tabetic tabi tabid tabinet tabis tabla tablas table tableau
tabled tables tablet tablets tablier tabling tabloid taboo tabooed tabooli
taboos tabor tabored taborer taboret taborin tabors tabouli tabour tabours
tabret tabrets tabs tabu tabued tabuing tabula tabular tabule tabuli tabulis
tabun tabuns tabus takable talbot talbots tallboy tamable tambac tambacs
tambak tambaks tambala tamber tambers tambour tambur tambura tamburs tanbark
tanbur tanburs tarball tarbox tarboy tarboys tarbush taskbar taube taubes
taxable taxably taxicab tb tbs tbsp teabag teabags teabowl teabox tebbad
tebbads temblor tenable tenably terabit terbia terbias terbic terbium terebic
terebra testbed thebe thebes theorbo thereby thimble throb throbs thrombi
thumb thumbed thumbs thumby tibia tibiae tibial tibias tidbit tidbits tieback
tilbury timbal timbale timbals timber timbers timbery timbral timbre timbrel
timbres titbit titbits tobacco tobe tobies toby tollbar tomb tombac tomback
tombacs tombak tombaks tombal tombed tombic tombing tomboc tombocs tombola
tombolo tomboy tomboys tombs toolbag toolbar toolbox totable towable towbar
towbars towboat toyboy toyboys treble trebled trebles trebly tremble trembly
treybit triable tribade tribady tribal tribble tribe tribes triblet tribune
tribute trilby trilbys trilobe trimtab trouble tsamba tsambas tsuba tsubas tub
tuba tubae tubage tubages tubaist tubal tubar tubas tubate tubbed tubber
tubbers tubbier tubbing tubbish tubby tube tubed tubeful tuber tubers tubes
tubfast tubfish tubful tubfuls tubifex tubing tubings tubist tubists tublike
tubs tubular tubule tubules tubulin tugboat tulban tulbans tumble tumbled
tumbler tumbles tumbrel tumbril tunable tunably turban turbans turbary turbeth
turbid turbine turbit turbith turbits turbo turbos turbot turbots twibil
twibill twibils tymbal tymbals typable typebar uberous uberty ubiety ubique
ubuntu ubuntus umbel umbeled umbels umber umbered umbers umbery umbles umbo
umbonal umbones umbonic umbos umbra umbrae umbrage umbral umbras umbre umbrel
umbrere umbres umbril umbrose umbrous unable unbag unbags unbaked unbale
unbaled unbales unban unbans unbar unbare unbared unbares unbark unbarks
unbars unbased unbated unbe unbear unbears unbed unbeds unbeget unbegot
unbegun unbeing unbelt unbelts unbend unbends unbent unbias unbid unbind
unbinds unbitt unbitts unblent unbless unblest unblind unblock unblown unbolt
unbolts unbone unboned unbones unboot unboots unborn unborne unbosom unbound
unbowed unbox unboxed unboxes unbrace unbraid unbrake unbred unbroke unbuild
unbuilt unbulky unburnt unbury unbusy uncurb uncurbs unibody unlobed unnoble
unplumb unrobe unrobed unrobes unsober untomb untombs upbear upbears upbeat
upbeats upbind upbinds upblow upblown upblows upboil upboils upbore upborne
upbound upbow upbows upbraid upbray upbreak upbring upbroke upbuild upbuilt
upburst upby upbye upclimb urb urban urbane urbaner urbia urbias urbs urubu
urubus usable usably useable useably vatable vb verb verbal verbals verbena
verbid verbids verbify verbile verbose verbs viable viably vibe vibes vibex
vibices vibist vibists vibrant vibrate vibrato vibrio vibrion vibrios vibs
visible visibly vocab vocable vocably vocabs volable voluble volubly votable
wab wabain wabains wabbit wabbits wabble wabbled wabbler wabbles wabbly waboom
wabooms wabs wabster wadable wallaba wallaby wamble wambled wambles wambly
wannabe warble warbled warbler warbles warby wasabi wasabis washtub waxable
waxbill wayback waybill web webbed webbier webbing webby webcam webcams
webcast weber webers webfed webfeet webfoot webhead webinar webless weblike
weblog weblogs webpage webs website webster webwork webworm wetback whereby
whomble widegab wimble wimbled wimbles wimbrel windbag wingbow wirable wirebar
wobble wobbled wobbler wobbles wobbly womb wombat wombats wombed wombier
womble wombles wombs womby woobut woobuts woodbin woodbox workbag workbox
wosbird woubit woubits wrybill xebec xebecs yabber yabbers yabbie yabbies
yabby yaboo yblent ybrent yerba yerbas ynambu ynambus yob yobbery yobbish
yobbism yobbo yobboes yobbos yobs yohimbe zabeta zabra zabras zabtieh zambo
zambos zambuck zambuk zambuks zareba zarebas zareeba zariba zaribas zebec
zebeck zebecks zebecs zebra zebraic zebras zebrass zebrina zebrine zebroid
zebrula zebrule zebu zebub zebubs zebus zereba zerebas zeriba zeribas zibet
zibeth zibeths zibets zimb zimbi zimbis zimbs zineb zinebs zobo zobos zobu
zobus zombi zombie zombies zombify zombis
END
@P_words = split ' ', <<'END';
abamp abamps abrupt acaleph acapnia accept accepts accompt acpt adapt adapted
adapter adaptor adapts adept adepter adeptly adepts adipic adipose adipous
adipsin adopt adopted adoptee adopter adopts adpress affrap agapae agapai
agape agapeic agapes agitpop agrapha aheap airdrop airgap airpack airpark
airplay airport airpost airship airstop alaap alap alapa alcopop aleph alephs
alepine alepole aliped alipeds alp alpaca alpacas alpeen alpeens alpha alphas
alphorn alphyl alphyls alpine alpines alps amp ampassy amped ampere amperes
amphora amping ample ampler amplest amplify amply ampoul ampoule amps ampul
ampule ampules ampulla ampuls amputee anapest anaphor anopia anopias anopsia
anthrop antipot apace apache apaches apadana apage apagoge apaid apanage
aparejo apart apathy apatite apay apayd apaying apays ape apeak aped apedom
apeek apehood apelike apeman apemen apepsia apepsy aper aperies apers apert
apery apes apeshit apetaly apex apexes aphagia aphakia aphasia aphasic aphelia
apheses aphesis aphetic aphid aphides aphids aphis aphonia aphonic aphony
aphotic aphtha aphthae aphylly apian apiary apical apicals apices apiculi
apiece aping apio apiol apios apish apishly apism aplanat aplasia aplenty
aplite aplites aplitic aplomb aplombs apnea apneal apneas apneic apocarp
apocope apod apodal apode apodes apodous apods apogamy apogeal apogean apogee
apogees apogeic apollo apollos apolog apologs apology apolune apomict apoop
apoplex aporia aporias aport apostil apostle apothem apozem apozems app appair
appal appall appalls appals appalti appalto apparat apparel appay appayd
appays appeal appeals appear appears appease appel appels append appends
apperil applaud apple apples applet applets applied applier applies apply
appoint apport apports appose apposed apposer apposes appress apprise apprize
appro approof approve approx apps appui appuied appuis appulse appuy appuyed
appuys apraxia apraxic apricot apriori apron aproned aprons apropos aprotic
apsaras apse apses apsidal apsides apsis apt apter apteral apteria apteryx
aptest aptly aptness aptote aptotes aptotic apyrase arepa arepas aripple
armpit armpits arpen arpens arpent arpents aruspex asap asepses asepsis
aseptic ashpan ashpit asleep aslope asp aspect aspects aspen aspens asper
asperge aspers asperse asphalt asphyxy aspic aspics aspidia aspire aspired
aspirer aspires aspirin aspis aspises aspish aspout asprawl aspread asprout
asps astoop atap ataps atiptoe atop atopic atopies atopy atrip atrophy atropia
atropin attap attaps attempt attrap attraps atypic auspex auspice autopen
autopsy avdp awhape awhaped awhapes ayelp baaskap backpay backup backups
bagpipe ballpen ballup bangup bap baps baptism baptist baptize bapu bapus
barhop barhops barkeep bebop bebops becap becaps beclasp bedlamp bedpan
bedpans bedpost bedrape bedrop bedrops beep beeped beeper beepers beeping
beeps beleap beleaps beleapt bellhop benempt bepaint bespake bespat bespate
bespeak besped bespit bespits bespoke besport bespot bespots bespout bethump
beweep beweeps bewept bewrap bewraps bewrapt bicep biceps bimorph biochip
biophor biopic biopics biopsic biopsy bioptic biotope biotype bipack bipacks
biparty biped bipedal bipeds biplane bipod bipods bipolar biprism bishop
bishops bitmap bitmaps bleep bleeped bleeper bleeps blimp blimped blimps blip
blipped blips bloop blooped blooper bloops blowup blowups bluecap blype blypes
bop bopeep bopeeps bopped bopper boppers bopping boppish bops bowpot bowpots
bp bpm bps breakup brewpub brushup buildup bullpen bump bumped bumper bumpers
bumph bumphs bumpier bumpily bumping bumpkin bumpoff bumps bumpy bunyip
bunyips buppie buppies buppy burlap burlaps burnup burp burped burping burps
bushpig bypass bypast bypath bypaths byplace byplay byplays cacoepy cajaput
cajeput cajuput calipee caliper caliph caliphs callop calp calpa calpac
calpack calpacs calpain calpas caltrap caltrop calypso camp campana camped
camper campers campest camphol camphor campi campier campily camping campion
cample camply campo campong campos camps campus campy canopic canopy cantrap
cantrip cap capa capable capably capas capcase cape caped capelan capelet
capelin caper capered caperer capers capes capful capfuls caph caphs capi
capias caping capita capital capitan capitol capiz capizes caple caples
capless caplet caplets caplin caplins capo capon capons caporal capos capot
capote capoted capotes capots capouch capped capper cappers capping caprate
capric caprice caprid caprify caprine capris caprock caproic caps capsful
capsid capsids capsize capstan capsule capt captain captan captans caption
captive captor captors capture capuche capuera capul capuls caput carap
carapax caraps carhop carhops carp carpal carpale carpals carpark carped
carpel carpels carper carpers carpet carpets carpi carping carpool carport
carps carpus cartop catalpa catapan catchup catlap catnap catnaps catnep
catneps catnip catnips catspaw catsup catsups cegep cegeps cep cepe cepes
cepheid ceps ceriph ceriphs cesspit champ champac champak champed champer
champs champy chap chapati chape chapeau chapel chapels chapes chapess chapka
chapkas chaplet chapman chapmen chappal chapped chappie chappy chaps chapt
chapter charpai charpie charpoy cheap cheapen cheaper cheapie cheaply cheapo
cheapos cheaps cheapy checkup cheep cheeped cheeper cheeps cherup cherups
chimp chimps chip chipped chipper chippie chippy chips chipses chipset chirp
chirped chirper chirps chirpy chirrup chomp chomped chomper chomps chop chopin
chopine chopins chopped chopper choppy chops chump chumped chumps chupati
chupot chuppah chuppot chutzpa chypre chypres cipher ciphers ciphony cipolin
cippi cippus circlip clamp clamped clamper clamps clap clapnet clapped clapper
claps clapt clasp clasped clasper clasps claspt claypan cleanup clepe cleped
clepes cleping clept clip clipped clipper clippie clips clipt clomp clomped
clomps cloop cloops clop clopped clops closeup clump clumped clumper clumps
clumpy clupeid clype clypeal clyped clypei clypes clypeus clyping coalpit
coapt coapted coapts cockpit cockup cockups cocopan coempt coempts coinop
collop collops colpoda comp compact company compar compare compart compass
comped compeer compel compels compend comper compers compete compile comping
complex complin complot comply compo compony comport compos compose compost
compot compote compots comps compt compted compter compts compute comsymp
concept concupy contemp cooktop coop cooped cooper coopers coopery cooping
coops coopt coopted coopts cop copaiba copaiva copal copalm copalms copals
copay copays cope copeck copecks coped copen copens copepod coper copered
copers copes copied copier copiers copies copihue copilot coping copings
copious copita copitas coplot coplots copout copouts copped copper coppers
coppery coppice coppies coppin copping coppins copple coppra coppras coppy
copra coprah coprahs copras cops copse copsed copses copshop copsing copsy
copter copters copula copulae copular copulas copy copyboy copycat copying
copyism copyist corp corpora corps corpse corpses corpus corrupt cosplay
cotype cotypes coup coupe couped coupee coupees couper coupers coupes couping
couple coupled coupler couples couplet coupon coupons coups coupure coverup
cowflap cowflop cowp cowpat cowpats cowpea cowpeas cowpie cowpies cowplop
cowpoke cowpox cowps cowslip coypou coypous coypu coypus cp cpd cpl cps cpu
cpus crackup cramp cramped crampet crampit crampon cramps crampy crap crapaud
crape craped crapes craping crapola crapped crapper crappie crappy craps crapy
creep creeped creeper creepie creeps creepy crepe creped crepes crepey crepier
creping crepon crepons crept crepy crimp crimped crimper crimple crimps crimpy
crip cripe cripes cripple crips crisp crisped crispen crisper crispin crisply
crisps crispy crop cropful cropped cropper croppie croppy crops croup croupe
crouped crouper croupes croupon croups croupy crump crumped crumpet crumple
crumply crumps crumpy crupper crypt cryptal cryptic crypto crypton cryptos
crypts culpa culpae culprit cup cupcake cupel cupeled cupeler cupels cupful
cupfuls cupgall cuphead cupid cupids cuplike cupman cupmen cupola cupolar
cupolas cuppa cuppas cupped cupper cuppers cuppier cupping cuppy cupric
cuprite cuprous cuprum cuprums cups cupsful cupula cupular cupule cupules cusp
cuspal cuspate cusped cuspid cuspids cuspis cusps cutup cutups cyclops cynipid
cypres cypress cyprian cyprid cyprids cyprine cypris cyprus cypsela czapka
czapkas dalapon dallop dallops damp damped dampen dampens damper dampers
dampest damping dampish damply damps dampy dap daphne daphnes daphnia daphnid
dapped dapper dappers dapping dapple dappled dapples daps dapsone dashpot
dasypod dauphin dayhop dayhops daypack daypeep deadpan deadpay decamp decamps
decapod decrypt decuple decuply deep deepen deepens deeper deepest deepie
deepies deeply deeps delapse delope deloped delopes delph delphic delphin
delphs demirep dep depaint depart departs depend depends deperm deperms depict
depicts deplane deplete deplore deploy deploys deplume depone deponed depones
deport deports deposal depose deposed deposer deposes deposit depot depots
deprave depress deprive depside dept depth depths depute deputed deputes
deputy desktop despair despise despite despoil despond despot despots develop
dewdrop dewlap dewlaps dewlapt diapase diaper diapers diapir diapirs diapsid
diglyph digraph dikkop dikkops dimorph dimple dimpled dimples dimply diopter
dip diphase diphone dipl diple diplex diploe diploes diploic diploid diploma
diplon diplont dipnet dipnets dipnoan dipodic dipody dipolar dipole dipoles
dipped dipper dippers dippier dipping dippy dips dipsas dipshit dipso dipsos
dipt diptera diptyca diptych dirempt discept discerp dishpan dispace dispark
dispart dispel dispels dispend display disple displed disples dispone disport
dispose dispost dispute disrupt dognap dognaps dogship dollop dollops dolphin
donship doowop doowops dop dopa dopant dopants dopas dopatta dope doped doper
dopers dopes dopey dopier dopiest dopily doping dopings dopped dopper doppers
doppie doppies dopping dops dopy dorp dorper dorpers dorps doup doups dowp
dowps dpi dpt drap drape draped draper drapers drapery drapes drapet drapey
draping drapped drappie draps drip dripped dripper drippy drips dript droop
drooped droops droopy drop dropfly droplet dropout dropped dropper drops
dropsy dropt drupe drupel drupels drupes duckpin dump dumpbin dumped dumper
dumpers dumpier dumpies dumpily dumping dumpish dumps dumpy duopoly dup
dupable dupatta dupe duped duper dupers dupery dupes duping dupion dupions
duple duplet duplets duplex duplied duplies duply dupped duppies dupping duppy
dups dustpan dustup dustups dyspnea dystopi earcap eardrop earflap earlap
earlaps earpick earplug eclipse ecotype ectopia ectopic ectopy ectypal ectype
ectypes edaphic eelpout eggcup eggcups egotrip ekpwele elapid elapids elapine
elapse elapsed elapses ellipse ellops elope eloped eloper elopers elopes
eloping elops elpee elpees empale empaled empaler empales empanel emparl
emparls empathy emperor empery empight empire empires empiric emplace emplane
employ employe employs emporia empower empress emprise emptied emptier empties
emptily emptins emption emptor empty empusa empusas empuse empuses empyema
encamp encamps enclasp encrypt endopod endpin endpins endplay endship engrasp
enplane enprint enrapt enstamp ensteep entopic entrap entraps entropy envelop
enwrap enwraps epacrid epacris epact epacts epagoge eparch eparchs eparchy
epaule epaules epaulet epaxial epazote epeeist epeira epeiras epeiric epeirid
epergne epha ephah ephahs ephas ephebe ephebes ephebi ephebic epheboi ephebos
ephebus ephedra ephelis ephod ephods ephor ephoral ephori ephors epiboly epic
epical epicarp epicede epicene epicism epicist epics epicure epiderm epidote
epigeal epigean epigeic epigene epigon epigone epigoni epigons epigram epigyny
epilate epilog epilogs epimer epimere epimers epinaoi epinaos episcia episode
episome epistle epitaph epitaxy epithem epithet epitome epitope epizoa epizoan
epizoic epizoon epoch epocha epochal epochas epochs epode epodes epodic eponym
eponyms eponymy epopee epopees epopt epopts epos eposes epoxide epoxied
epoxies epoxy epoxyed epsilon epulary epulis epurate equip equips erepsin
erupt erupted erupts escape escaped escapee escaper escapes escarp escarps esp
espada espadas espanol esparto espial espials espied espies espouse esprit
esprits espy espying estop estops estrepe ethiops etypic eupad eupepsy euphon
euphons euphony euphory euphroe euploid eupnea eupneas eupneic euripi euripus
eutropy example exapted except excepts excerpt exciple exempla exempt exempts
exocarp exopod exopods exp expand expands expanse expat expats expect expects
expel expels expend expends expense expert experts expiate expire expired
expirer expires expiry explain explant explode exploit explore expo export
exports expos exposal expose exposed exposer exposes exposit expound express
expugn expugns expulse expunct expunge expurge extirp eyecup eyecups eyedrop
eyeflap eyepit eyespot faceup felspar fillip fillips fipple fipples firepan
firepot fivepin fixup flap flapped flapper flappy flaps flareup flatcap
flattop fleapit flimp flimped flimps flip flipped flipper flippy flips flop
flopped flopper floppy flops flump flumped flumps flyflap flypast flype flyped
flypes flyping flytrap foglamp foldup foldups footpad fop fopling fopped
foppery fopping foppish fops forceps forepaw foretop forpet forpets forpine
forpit forpits fowlpox foxship fp fps frap frapped frappes fraps fripon
fripons fripper frippet frump frumps frumpy frypan frypans ftp ftped ftpers
ftping ftps fuckup fuckups furphy fusspot galipot gallop gallops galop galoped
galops galumph gamp gampish gamps gap gape gaped gaper gapers gapes gaping
gapings gapless gaposis gapped gappier gapping gappy gaps gapy garpike gasp
gasped gasper gaspers gasping gasps gaspy gaup gauped gauper gaupers gauping
gaups gaupus gawp gawped gawper gawpers gawping gawps gawpus gazump gazumps
geep gelcap genappe genip genipap genips gestapo getup getups giddap giddup
giddyap giddyup gilpy giltcup gimp gimped gimpier gimping gimps gimpy ginshop
gip gipon gipons gipped gipper gippers gippies gipping gippo gippos gippy gips
gipsen gipsens gipsied gipsies gipsy glimpse gloop glooped gloops gloopy glop
glopped gloppy glops gluepot glumps glumpy glyph glyphic glyphs glyptic
godship gollop gollops golp golpe golpes golps gompa gompas gonoph gonophs
goop goopier goops goopy gopak gopaks gopher gophers gopik gopura gopuram
gopuras gorp gorps gospel gospels gosport gossip gossips gossipy goup gowpen
gowpens graip graips gramp grampa grampas gramps grampus grandpa grape graped
grapery grapes grapey graph graphed graphic graphs grapier graping graplin
grapnel grappa grappas grapple grapy grasp grasped grasper grasps graupel grep
grepped greps grip gripe griped griper gripers gripes gripey gripier griping
gripman gripmen grippe gripped gripper grippes gripple grippy grips gript
gripy grope groped groper gropers gropes groping group grouped grouper groupie
groups groupy grownup grump grumped grumphy grumps grumpy gryphon guimp guimpe
guimped guimpes guimps guipure gulp gulped gulper gulpers gulph gulphs gulpier
gulping gulps gulpy gumdrop gump gumped gumping gumps gunplay gunport gunship
gup guppies guppy gups guyrope gymp gymped gymping gymps gymslip gyp gyplure
gypped gypper gyppers gypping gyppo gyppos gyps gypsied gypsies gypster gypsum
gypsums gypsy haircap hairpin hamper hampers hanap hanaper hanaps hangup
hangups hap hapax hapaxes hapless haplite haploid haplont haply happed happen
happens happier happily happing happy haps hapten haptene haptens haptera
haptic haptics hardpan hardtop harelip harnpan harp harped harper harpers
harpies harpin harping harpins harpist harpoon harps harpy harumph hasp hasped
hasping hasps hatpeg hatpegs hatpin hatpins headpin heap heaped heaper heapers
heaping heaps heapy heeltap helipad help helped helper helpers helpful helping
helps hemipod hemp hempen hempie hempier hemps hempy hencoop henpeck henpen
hep hepar heparin hepars hepatic hepcat hepcats hepped hepper heppest heps
hepster heptad heptads heptane heptode heptose herp herpes hership hexapla
hexapod hiccup hiccups hiccupy hightop hilltop hip hipbath hipbone hiphop
hipless hiplike hipline hiply hipness hipped hipper hippest hippic hippie
hippier hippies hipping hippish hippo hippos hippus hippy hips hipshot hipster
hipt hirple hirpled hirples hispid hogpen holdup holdups holp holpen hooktip
hookup hookups hoop hooped hooper hoopers hooping hoopla hooplas hoopoe
hoopoes hoopoo hoopoos hoops hop hopbind hopbine hopdog hopdogs hope hoped
hopeful hoper hopers hopes hophead hoping hoplite hopoff hopped hopper hoppers
hoppier hopping hopple hoppled hopples hoppy hops hopsack hoptoad hoptree
hopvine hopyard hosp hospice hotpot hotpots hotspot hotspur hp hubcap hubcaps
huddup huffcap huipil huipils hump humped humpen humpens humper humpers humph
humphed humphs humpie humpier humpies humping humps humpty humpy hup hupot
huppah huppahs hupped hupping huppot hups hutzpa hutzpah hutzpas hydrops hyp
hypate hypates hype hyped hyper hyperon hypers hypes hypha hyphae hyphal
hyphen hyphens hyping hypnic hypnics hypnoid hypnone hypnum hypnums hypo
hypoed hypogea hypoid hypoing hyponea hyponym hypos hypoth hypoxia hypoxic
hyps hypural hyssop hyssops icecap icecaps icepack icepick icespar illapse
illipe illipes illupi illupis imp impact impacts impaint impair impairs impala
impalas impale impaled impaler impales impanel impark imparks imparl imparls
impart imparts impasse impaste impasto impavid impawn impawns impeach impearl
imped impede impeded impeder impedes impel impels impend impends imper imperf
imperia imperil impers impetus impf imphee imphees impi impies impiety imping
impinge impings impious impis impish implant implate implead impled implete
implex implied implies implode implore imply impone imponed impones import
imports impose imposed imposer imposes impost imposts impot impots impound
impower impregn impresa imprese impress imprest imprint improv improve improvs
imps impugn impugns impulse impure impurer impute imputed imputer imputes impv
inapt inaptly incept incepts inchpin incipit inclasp inclip inclips inept
ineptly ingroup inhoop inkpad inkpot inkpots inkspot inphase inpour inpours
input inputs inscape insculp inship insipid insp inspan inspans inspect
inspire instep insteps inswept inwrap inwraps ipecac ipecacs ipomea ippon
ippons irrupt irrupts isopach isopod isopods isospin isotope isotopy isotype
jackpot jalap jalapic jalapin jalaps jalop jaloppy jalops jalopy jampan
jampani jampans jampot jampots jap japan japans jape japed japer japers japery
japes japing japs jasp jaspe jasper jaspers jaspery jaspis jaup jauped jauping
jaups jeep jeeped jeepers jeeping jeepney jeeps jeopard jetpack jetport jimp
jimper jimpest jimply jimpy jipyapa jodhpur joseph josephs joypop joypops
julep juleps jump jumped jumper jumpers jumpier jumpily jumping jumpoff jumps
jumpy juniper jupati jupatis jupe jupes jupon jupons jurisp kajeput kakapo
kakapos kaliph kaliphs kalpa kalpac kalpacs kalpak kalpaks kalpas kalpis
kampong kapa kapas kapeika kaph kaphs kapok kapoks kappa kappas kaput kaputt
katipo katipos keep keeper keepers keeping keepnet keeps kelep keleps kelp
kelped kelpie kelpies kelping kelps kelpy kemp kemped kemper kempers kemping
kemple kemples kemps kempt kempy kep kephir kephirs kepi kepis kepped keppen
kepping keps kept ketchup kewpie kewpies keypad keypads keypal keypals khaph
khaphs kickup kickups kidnap kidnaps kilp kilps kingcup kingpin kinship kip
kipe kipes kipp kippa kippage kippas kipped kippen kipper kippers kipping
kipps kips kipskin kipuka kipukas kirpan kirpans klepht klephts klepto kleptos
klipdas knap knapped knapper knapple knaps kneecap kneepad kneepan knockup
knop knopped knops knosp knosps kop kopeck kopecks kopek kopeks koph kophs
kopje kopjes koppa koppas koppie koppies kops kouprey kph kreep kreeps krypsis
krypton lamp lampad lampads lampas lamped lampern lampers lampfly lamping
lampion lamplit lampoon lamprey lamps lampuka lampuki lap lapdog lapdogs lapel
lapeled lapels lapful lapfuls lapheld lapides lapilli lapin lapins lapis
lapises lapiths lappage lapped lapper lappers lappet lappets lappie lappies
lapping laps lapsang lapse lapsed lapser lapsers lapses lapsing lapsus laptop
laptops lapwing lapwork larrup larrups lashup lashups layup layups leap leaped
leaper leapers leaping leaps leapt leep leeped leeping leeps legpull leipoa
leipoas lempira leopard lep leper lepers lepid leporid lepped leppies lepping
leppy lepra leprose leprosy leprous leps lept lepta leptin leptins leptome
lepton leptons lerp letup letups limepit limp limpa limpas limped limper
limpers limpest limpet limpets limpid limping limpkin limply limps limpsey
limpsy lineup lineups linkup linkups lip lipa lipase lipases lipe lipemia
lipemic lipid lipide lipides lipidic lipids lipin lipins lipless liplike
lipoid lipoids lipoma lipomas lipped lippen lippens lipper lippers lippie
lippier lippies lipping lippy lipread lips lipuria lisp lisped lisper lispers
lisping lisps lispund lithops lobiped lockup lockups logchip loipe loipen
lollop lollops lollopy lookup lookups loop looped looper loopers loopier
looping loops loopy lop lope loped loper lopers lopes loping lopped lopper
loppers loppier lopping loppy lops loup loupe louped loupen loupes louping
loups lowp lowped lowping lowps ludship lump lumped lumpen lumpens lumper
lumpers lumpier lumpily lumping lumpish lumpkin lumps lumpy lupanar lupin
lupine lupines lupins lupous luppen lupulin lupus lupuses lycopod lymph
lymphad lymphs lyophil madcap madcaps magilp magilps magpie magpies maintop
makeup makeups maniple manpack manrope mantrap map maple maples maplike mapped
mapper mappers mapping mappist maps mapwise markup markups marlpit marplot
mashup mashups matchup mawpus mayhap maypole maypop maypops medigap meetup
meetups megapod megilp megilph megilps meropia meropic metaph metepa metepas
metope metopes metopic metopon metump metumps midship milksop milpa milpas
mips miscopy mishap mishaps miskeep miskept mispage mispart mispen mispens
misplan misplay mispled misstep misstop mistype mixup mixups mobcap mobcaps
mockup mockups monopod moop mooped mooping moops moorpan mop mopane mopanes
mopani mopanis mope moped mopeds moper mopers mopery mopes mopey mophead
mopier mopiest moping mopish mopoke mopokes mopped mopper moppers moppet
moppets mopping moppy mops mopsies mopsy mopus mopuses mopy morph morphed
morphew morphia morphic morphin morpho morphos morphs moup mouped mouping
moups mp mpg mph mpret mprets mudcap mudcaps mudflap mudpack mugwump mump
mumped mumper mumpers mumping mumpish mumps muppet muppets muppie muppies
murphy muspike myope myopes myopia myopias myopic myopics myopies myops
myopses myopy nagapie nap napa napalm napalms napas nape napery napes naphtha
naphtol napkin napkins napless napoo napooed napoos nappa nappas nappe napped
napper nappers nappes nappie nappier nappies napping nappy napron naps naptime
nauplii neap neaped neaping neaps neep neeps neotype nep neper nepers nepeta
nephew nephews nephric nephron nepit nepits nepotic neps netop netops ninepin
nip nipa nipas nipped nipper nippers nippier nippily nipping nipple nippled
nipples nippy nips nipter nipters nitpick nondrip nonpaid nonpar nonpast
nonpeak nonplay nonplus nonpoor nonpros nonslip nonstop nonuple noop noops
nopal nopals nope nopes noplace notepad noup noups nunship nuptial nutpick
nymph nympha nymphae nymphal nymphet nymphic nymphly nympho nymphos nymphs
occiput occupy octapla octopi octopod octopus octuple octuply oedipal offpeak
offput offputs offramp oilcamp oilcup oilcups okapi okapis olpe olpes omphali
oompah oompahs oomph oomphs oophyte oops oopses oosperm oospore op opacify
opacity opacous opah opahs opal opaled opaleye opaline opals opaque opaqued
opaquer opaques opcode opcodes ope oped open opened opener openers openest
opening openly opens opepe opepes opera operand operant operas operate operon
operons operose opes ophite ophites ophitic opiate opiated opiates opine
opined opines oping opining opinion opioid opioids opium opiums oporice
opossum opp oppidan oppo oppos oppose opposed opposer opposes oppress oppugn
oppugns ops opsin opsins opsonic opsonin opt optant optants opted opter opters
optic optical optics optima optimal optime optimes optimum opting option
options opts opulent opulus opuntia opus opuscle opuses orlop orlops oropesa
orphan orphans orphic orphism orphrey orpin orpine orpines orpins osprey
ospreys ouph ouphe ouphes ouphs outcrop outdrop outjump outkeep outkept
outleap outpace outpart outpass outpeep outpeer outpity outplan outplay
outplod outplot outpoll outport outpost outpour outpray outpull outpush output
outputs outspan outsped outstep outtop outtops outweep outwept outyelp overapt
overlap overpay overply oversup overtip overtop ovipara oxlip oxlips oxyphil p
pa pablum pablums pabular pabulum pac paca pacable pacas pace paced pacer
pacers paces pacey pacha pachak pachaks pachas pachisi pachuco pacier paciest
pacific pacify pacing pack package packed packer packers packet packets
packing packly packman packmen packrat packs packwax packway paco pacos pacs
pact paction pacts pactum pacy paczki pad pada padang padangs padas padauk
padauks padded padder padders paddies padding paddle paddled paddler paddles
paddock paddy padella padi padis padle padles padless padlock padma padmas
padnag padnags padouk padouks padre padres padri padrone padroni pads padsaw
padsaws padshah padtree paean paeans paella paellas paenula paeon paeonic
paeons paeony paesan paesani paesano paesans pagan pagans page pageant pageboy
paged pageful pager pagers pages paginal paging pagings pagod pagoda pagodas
pagods pagri pagris pagurid pah pahlavi pahs paid paidle paidles paigle
paigles paik paiked paiking paiks pail pailful paillon pails pain painch
pained painful painim painims paining pains paint painted painter paints
painty paiocke pair paired pairing pairs pais paisa paisan paisana paisano
paisans paisas paise paisley pajama pajamas pajock pakapoo pakeha pakehas
pakka pakora pakoras paktong pal palabra palace palaced palaces paladin palagi
palagis palais palama palame palapa palapas palas palases palatal palate
palates palaver palay palays palazzi palazzo pale palea paleae paleal paleate
paled palely paleo paler pales palest palet paletot palets palette palfrey
palier paliest palikar paling palings palish palkee palkees palki palkis pall
palla pallae pallah pallahs palled pallet pallets pallia pallial pallid
pallier palling pallium pallone pallor pallors palls pally palm palmar palmary
palmate palmed palmer palmers palmful palmier palmiet palming palmist palms
palmtop palmy palmyra palolo palolos palooka palp palpal palpate palped palpi
palping palps palpus pals palship palsied palsies palsy palter palters paltry
paludal paludic paly pam pampa pampas pampean pamper pampero pampers pams pan
panacea panache panada panadas panama panamas panary panax panaxes pancake
panchax pand panda pandani pandas pandect pander panders pandied pandies
pandit pandits pandoor pandora pandore pandour pandrop pands pandura pandy
pane paned paneity panel paneled panels panes panfish panfry panful panfuls
pang panga pangamy pangas panged pangen pangene pangens panging pangram pangs
panic panick panicks panicky panicle panics panicum panier paniers panim
panims panini panino panisc paniscs panisk panisks pannage panne panned panner
panners pannes pannick pannier panning pannose pannus panocha panoche panoply
panpipe pans pansied pansies pansy pant panted panter panther pantie panties
pantile panting pantler panto panton pantons pantos pantoum pantry pants
pantun pantuns panty panzer panzers paoli paolo pap papa papable papacy
papadam papadom papadum papain papains papal papally papas papaw papaws papaya
papayan papayas papboat pape paper papered paperer papers papery papes paphian
papilio papilla papish papism papisms papist papists papmeat papoose papped
pappi pappier pappies papping pappose pappous pappus pappy paprica paprika
paps papula papular papule papules papyral papyri papyrus para parable paracme
parade paraded parader parades parador parados paradox parae parafle parage
parages paragon paramo paramos parang parangs paranym parapet paraph paraphs
paras parasol paratha parazoa parbake parboil parcel parcels parch parched
parches pard pardah pardahs pardal pardals parded pardee pardi pardie pardine
pardner pardon pardons pards pardy pare pared pareira parella parelle parent
parents parenty pareo pareos parer parerga parers pares pareses paresis
paretic pareu pareus parev pareve parfait pargana parge parged parges parget
pargets parging pargo pargos pariah pariahs parial parials parian parians
paribus paries paring parings paris parises parish parison paritor parity park
parka parkade parkas parked parkee parkees parker parkers parki parkie parkier
parkies parkin parking parkins parkis parkish parkly parkour parks parkway
parky parlary parlay parlays parle parled parles parley parleys parlies
parling parlor parlors parlous parly parodic parodoi parodos parody parol
parole paroled parolee paroles parols paronym parotic parotid parotis parous
parp parpane parped parpen parpend parpens parpent parping parps parquet parr
parral parrals parred parrel parrels parried parrier parries parring parrock
parrot parrots parroty parrs parry pars parse parsec parsecs parsed parser
parsers parses parsing parsley parsnip parson parsons part partake partan
partans parted parter parters parti partial partied partier parties partim
parting partita partite partlet partly partner parton partons partook parts
parture partway party partyer parula parulas parulis parura paruras parure
parures parve parveh parvenu parvis parvise parvo parvos pas pascal pascals
paschal pascual pase pasear pasears paseo paseos pases pash pasha pashas
pashed pashes pashim pashims pashing pashm pashms paspies paspy pasquil pass
passade passado passage passant passata passed passel passels passer passers
passes passim passing passion passive passkey passman passmen passout passus
past pasta pastas paste pasted pastel pastels paster pastern pasters pastes
pasteup pastie pastier pasties pastil pastils pastily pastime pastina pasting
pastis pastor pastors pastose pastry pasts pasture pasty pat pataca patacas
patagia patamar patas patball patch patched patcher patches patchy pate pated
patella paten patency patens patent patents patera paterae pates path pathic
pathics pathol pathos paths pathway patible patient patin patina patinae
patinas patine patined patines patins patio patios patly patness patois
patonce patrial patrick patrico patriot patrol patrols patron patrons patroon
pats patsies patsy patte patted patten pattens patter pattern patters pattes
pattie patties patting pattle pattles patty patulin paty patzer patzers paua
pauas paucity paughty paul paulin paulins pauls paunch paunchy pauper paupers
pausal pause paused pauser pausers pauses pausing pavage pavages pavan pavane
pavanes pavans pave paved paveed paven paver pavers paves pavid pavin paving
pavings pavins pavior paviors pavis pavise paviser pavises pavisse pavlova
pavone paw pawa pawas pawaw pawaws pawed pawer pawers pawing pawk pawkier
pawkily pawks pawky pawl pawls pawn pawnage pawned pawnee pawnees pawner
pawners pawning pawnor pawnors pawns pawpaw pawpaws paws pax paxes paxiuba
paxwax pay payable payably payback payday paydays payed payee payees payer
payers payfone paying payings payload payment paynim paynims payoff payoffs
payola payolas payor payors payout payouts payroll pays paysage payslip
paystub payt paywall payware pazazz pazzazz pc pct pd pdq pe pea peace peaced
peaces peach peached peacher peaches peachy peacing peacoat peacock peacod
peacods peafowl peag peage peages peags peahen peahens peak peaked peakier
peaking peakish peaks peaky peal pealed pealike pealing peals pean peaned
peaning peans peanut peanuts peapod peapods pear pearce peare pearl pearled
pearler pearlin pearls pearly pears peart pearter peartly peas peasant peascod
pease peased peasen peases peasing peason peat peatary peatbog peatery peatier
peatman peatmen peats peaty peavey peaveys peavies peavy peaze peazed peazes
peazing peba pebas pebble pebbled pebbles pebbly pec pecan pecans peccant
peccary peccavi pech pechan pechans peched peching pechs peck pecked pecker
peckers peckier pecking peckish pecks pecky pecs pectase pectate pecten
pectens pectic pectin pectins pectize pectose peculia ped pedagog pedal
pedaled pedaler pedalo pedalos pedals pedant pedants pedate pedder pedders
peddle peddled peddler peddles pedes pedesis pedetic pedicab pedicel pedicle
pedlar pedlars pedlary pedler pedlers pedlery pedocal pedrail pedrero pedro
pedros peds pee peebeen peed peeing peek peekabo peeked peeking peeks peel
peeled peeler peelers peeling peels peen peened peenge peenged peenges peening
peens peeoy peeoys peep peepbo peeped peeper peepers peeping peeps peepul
peepuls peer peerage peered peeress peerie peeries peering peers peery pees
peeve peeved peever peevers peeves peeving peevish peewee peewees peewit
peewits peg pegasus pegbox pegged peggies pegging peggy pegh peghed peghing
peghs pegleg pegless peglike pegs peh pehs pein peined peining peins peishwa
peize peized peizes peizing pekan pekans peke pekepoo pekes pekin pekins pekoe
pekoes pela pelage pelages pelagic pele peles pelf pelfs pelham pelhams
pelican pelisse pelite pelites pelitic pell pellet pellets pellock pelma
pelmas pelmet pelmets peloid peloids pelon peloria peloric pelorus pelory
pelota pelotas peloton pelt pelta peltas peltast peltate pelted pelter pelters
pelting peltry pelts pelves pelvic pelvics pelvis pelyte pelytes pembina
pemican pemphix pen penal penally penalty penance penang penangs penates pence
pencel pencels pencil pencils pend pendant pended pendent pending pends pene
pened penes penfold penful penfuls peng pengo pengos penguin peni penial
penicil penie penile pening penis penises penk penks penlike penlite penman
penmen penna pennal pennals penname pennant pennate penne penned penner
penners penni pennia pennied pennies pennill pennine penning pennis pennon
pennons penny penoche pens pensel pensels pensil pensile pensils pension
pensive penster pensum pensums pent pentact pentad pentads pentane pentene
pentice pentise pentode pentose pents pentyl pentyls penuche penuchi penult
penults penury peon peonage peones peonies peonism peons peony people peopled
peopler peoples pep pepful pepino pepinos pepla peplos peplum peplums peplus
pepo pepos pepped pepper peppers peppery peppier peppily pepping peppy peps
pepsin pepsine pepsins peptalk peptic peptics peptid peptide peptids peptize
peptone per peracid peract perai perais percale percase percent percept perch
perched percher perches percine percoct percoid percuss perdie perdu perdue
perdues perdure perdus perdy perea pereia pereion pereira perenty pereon
perfay perfays perfect perfidy perfin perfins perform perfume perfumy perfuse
pergola perhaps peri periapt pericon peridia peridot perigee perigon peril
periled perilla perils perinea period periods periost perique peris perish
periti peritus periwig perjink perjure perjury perk perked perkier perkily
perkin perking perkins perkish perks perky perlite perm permed permian perming
permit permits perms permute pern pernio perns perone perones peroral peroxid
peroxy perp perpend perpent perplex perps perrier perries perron perrons perry
persalt perse perses persico persist person persona persons perspex perst
persue pert pertain perter pertest pertly perts perturb pertuse peruke peruked
perukes perusal peruse perused peruser peruses perv pervade perve pervert
perves pervs pes pesade pesades pesante peseta pesetas pesewa pesewas peshwa
peshwas peskier peskily pesky peso pesos pessary pessima pest pester pesters
pestful pestier pestle pestled pestles pesto pestos pests pesty pet petal
petaled petals petara petaras petard petards petary petasos petasus petcock
peter petered peters petiole petit petite petites petnap petnaps petrale
petrary petre petrel petrels petrify petro petrog petrol petrols petrosa
petrous pets petsai petsais petted petter petters petti pettier petties
pettily petting pettis pettish pettle pettled pettles petto petty petunia pew
pewee pewees pewit pewits pews pewter pewters peyote peyotes peyotl peyotls
peyse peysed peyses peysing peytral peytrel pezant pezants pf pfenig pfenigs
pfennig pfft pfui pg phacoid phaeic phaeism phaeton phage phages phalanx
phalli phallic phallin phallus phantom pharaoh phare phares pharos pharynx
phase phaseal phased phases phasic phasing phasis phasmid phat phatic phatter
pheer pheere pheeres pheers phellem phenate phene phenes phenic phenix phenol
phenols phenom phenoms phenoxy phenyl phenyls pheon pheons phew phews phi
phial phials phil philol philos philter philtra phis phish phished phisher
phiz phizes phizog phizogs phizzes phlegm phlegms phlegmy phloem phloems phlox
phloxes pho phobia phobias phobic phobics phobism phobist phoca phocae phocas
phocine phoebe phoebes phoebus phoenix phoh phohs pholas phon phonal phonate
phone phoned phoneme phoner phoners phones phoney phoneys phonic phonics
phonied phonier phonies phonily phoning phono phonol phonon phonons phonos
phons phony phooey phooeys phorate phoresy phos phot photic photics photism
photo photoed photog photogs photom photon photons photos phots phpht phr
phrasal phrase phrased phraser phrases phrasy phratry phreak phreaks phren
phrenic phrensy pht phut phuts phyla phylae phylar phyle phyles phylic phyllid
phyllo phyllos phylon phylum phys physed physeds physes physic physics physio
physios physis phytane phytin phytins phytoid phytol phytols phyton phytons pi
pia piaffe piaffed piaffer piaffes pial pian pianic pianino pianism pianist
piano pianola pianos pians piarist pias piasaba piasava piaster piazza piazzas
piazze pibal pibals pibgorn pibroch pic pica picacho picador pical picamar
picante picara picaras picaro picaros picas piccata piccies piccolo piccy pice
picene piceous picine pick pickax pickaxe picked pickeer picker pickers
pickery picket pickets pickier picking pickle pickled pickler pickles pickmaw
pickoff pickout picks pickup pickups picky picnic picnics picolin picong
picongs picot picoted picotee picots picquet picra picrate picric picrite pics
picture picul piculet piculs piddle piddled piddler piddles piddly piddock
pidgeon pidgin pidgins pie piebald piece pieced piecen piecens piecer piecers
pieces piecing pied piedish piefort pieing pieman piemen piend piends pier
pierage pierce pierced piercer pierces pierid pierids pierogi pierrot piers
pies pieshop piet pieties pietism pietist piets piety piezo piffero piffle
piffled piffler piffles pig pigboat pigeon pigeons pigfeed pigfish pigged
piggery piggie piggier piggies piggin pigging piggins piggish piggy pigherd
pight pightle pights piglet piglets piglike pigling pigman pigmean pigmeat
pigment pigmies pigmoid pigmy pignoli pignora pignus pignut pignuts pigout
pigouts pigpen pigpens pigs pigskin pigsney pigsty pigtail pigwash pigweed
piing pika pikake pikakes pikas pike piked pikelet pikeman pikemen piker
pikers pikes piki piking pikis pikul pikuls pila pilaf pilaff pilaffs pilafs
pilar pilau pilaus pilaw pilaws pilch pilcher pilches pilcorn pilcrow pile
pilea pileate piled pilei pileous piler pilers piles pileum pileup pileups
pileus pilfer pilfers pilgrim pili piling pilings pilis pill pillage pillar
pillars pillau pillaus pillbox pilled pilling pillion pillock pillory pillow
pillows pillowy pills pilose pilot piloted piloti pilotis pilots pilous pilow
pilows pilpul pilsner pilula pilular pilulas pilule pilules pilum pilus pily
pima pimas pimento pimp pimped pimping pimple pimpled pimples pimply pimps pin
pinang pinangs pinas pinball pinbone pincase pincer pincers pinch pinched
pincher pinches pindari pinder pinders pindown pine pineal pineals pined
pinene pinenes pinery pines pinesap pineta pinetum piney pinfire pinfish
pinfold ping pinged pinger pingers pinging pingle pingled pingler pingles
pingo pingoes pingos pings pinguid pinguin pinhead pinhole pinier piniest
pining pinion pinions pinite pinites pinitol pink pinked pinken pinkens pinker
pinkers pinkest pinkey pinkeye pinkeys pinkie pinkies pinking pinkish pinkly
pinko pinkoes pinkos pinks pinky pinna pinnace pinnae pinnal pinnas pinnate
pinned pinner pinners pinnet pinnets pinnie pinnies pinning pinnock pinnula
pinnule pinny pinole pinoles pinones pinot pinots pins pint pinta pintada
pintado pintail pintano pintas pintle pintles pinto pintoes pintos pints pinup
pinups pinwale pinweed pinwork pinworm pinxit piny pinyin pinyon pinyons
piolet piolets pion pioneer pionic pions piosity pioted pious piously pioy
pioye pioyes pioys pip pipa pipage pipages pipal pipals pipas pipe pipeage
piped pipeful piper piperic pipers pipes pipet pipets pipette pipi pipier
pipiest piping pipings pipis pipit pipits pipkin pipkins pipless pipped pippin
pipping pippins pippy pips pipul pipuls pipy piquant pique piqued piques
piquet piquets piquing piracy piragua pirai pirais piranha pirate pirated
pirates piratic piraya pirayas pirl pirls pirn pirnie pirnies pirns pirog
pirogen piroghi pirogi pirogue pirojki piroque pis piscary piscina piscine
pisco piscos pish pished pishes pishing pishoge piskies pisky pismire piso
pisos piss pissant pissed pisser pissers pisses pissing pissoir pisspot piste
pistes pistil pistils pistol pistole pistols piston pistons pistou pistous pit
pita pitanga pitapat pitara pitarah pitaras pitas pitaya pitayas pitch pitched
pitcher pitches pitchy piteous pitfall pith pithead pithed pithful pithier
pithily pithing pithoi pithos piths pithy pitied pitier pitiers pities pitiful
pitman pitmans pitmen pitmirk piton pitons pitprop pits pitsaw pitsaws pitta
pittas pitted pitter pitters pitting pittite pituita pituite pituri pituris
pity pitying pium piums piupiu piupius pivot pivotal pivoted pivoter pivots
pix pixed pixel pixels pixes pixie pixies pixing pixy pixyish pizazz pizazzy
pize pizes pizz pizza pizzas pizzaz pizzazz pizzle pizzles pk pkg pkt pkwy pl
placard placate place placebo placed placer placers places placet placets
placid placing placit placita placits plack placket placks placoid plafond
plagal plage plages plagium plague plagued plaguer plagues plaguey plaguy
plaice plaices plaid plaided plaids plain plained plainer plainly plains
plaint plaints plait plaited plaiter plaits plan planar planate planch planche
plane planed planer planers planes planet planets planing planish plank
planked planks planned planner plano plans plant planta plantar plantas
planted planter plants planula planury planxty plap plapped plaps plaque
plaques plash plashed plasher plashes plashet plashy plasm plasma plasmas
plasmic plasmid plasmin plasmon plasms plast plaste plaster plastic plastid
plat platan platane platans plate plateau plated platen platens plater platers
plates platier platies platina plating platoon plats platted platter platy
platypi platys plaudit play playa playact playas playbox playboy playbus
playday played player players playful playing playlet playoff playpen plays
plaza plazas plea pleach plead pleaded pleader pleads pleaing pleas please
pleased pleaser pleases pleat pleated pleater pleats pleb plebby plebe plebean
plebes plebify plebs plectra plectre pled pledge pledged pledgee pledger
pledges pledget pledgor pleiad pleiads plena plenary plench plenipo plenish
plenism plenist plenty plenum plenums pleon pleonal pleonic pleons pleopod
pleroma plerome plesh pleshes plessor pleuch pleuchs pleugh pleughs pleura
pleurae pleural pleuras pleuron plew plews plexal plexor plexors plexure
plexus pliable pliably pliancy pliant plica plicae plical plicate plied plier
pliers plies plight plights plim plimmed plims plimsol pling plings plink
plinked plinker plinks plinth plinths pliskie plisky plisses ploat ploated
ploats ploce plod plodded plodder plodge plodged plodges plods ploidy plonk
plonked plonker plonks plook plookie plooks plop plopped plops plosion plosive
plot plotful plots plotted plotter plottie plotty plotz plotzed plotzes plough
ploughs plouk ploukie plouks plouter plover plovers plovery plow plowboy
plowed plower plowers plowing plowman plowmen plows plowter ploy ployed
ploying ploys pluck plucked plucker plucks plucky pluff pluffed pluffs pluffy
plug plugged plugger plugin plugins plugola plugs plum plumage plumate plumb
plumbed plumber plumbic plumbs plumbum plumcot plume plumed plumery plumes
plumier pluming plumist plummer plummet plummy plumose plumous plump plumped
plumpen plumper plumpie plumply plumps plumpy plums plumula plumule plumy
plunder plunge plunged plunger plunges plunk plunked plunker plunks plunky
plur plural plurals plus plusage plused pluses plush plushed plusher plushes
plushly plushy plusing plussed plusses pluteal plutei pluteus pluton plutons
pluvial pluvian ply plyer plyers plying plywood pm pneuma pneumas po poa poach
poached poacher poaches poachy poaka poakas poas poblano poboy poboys pochard
pochay pochays pochoir pock pockard pocked pocket pockets pockier pockily
pocking pockpit pocks pocky poco pocosen pocosin pocoson pod podagra podal
podalic podcast podded podding poddy podetia podex podexes podge podges
podgier podgily podgy podia podial podite podites poditic podium podiums
podley podleys podlike pods podsol podsols podzol podzols poebird poem poems
poesied poesies poesy poet poetess poetic poetics poetize poetry poets pogey
pogeys pogge pogges pogies pogo pogoed pogoing pogonia pogonip pogos pogrom
pogroms pogy poh pohs poi poil poils poilu poilus poind poinded poinder poinds
point pointe pointed pointel pointer pointes points pointy pois poise poised
poiser poisers poises poisha poishas poising poison poisons poitrel pokable
pokal pokals poke poked pokeful poker pokers pokes pokey pokeys pokier pokies
pokiest pokily poking poky pol polacca polacre polar polaron polars polder
polders pole poleax poleaxe polecat poled poleis polemic polenta poler polers
poles poley poleyn poleyns police policed policer polices policy polies poling
polings polio polios polis polish polit polite politer politic polity polk
polka polkaed polkas polked polking polks poll pollack pollan pollans pollard
polled pollee pollees pollen pollens pollent poller pollers pollex pollies
polling pollist pollman pollmen pollock polls pollute polly polo poloist
polony polos pols polt polted polting polts poly polyact polycot polyene
polygam polygon polymer polynia polynya polynyi polyol polyols polyoma polyp
polyped polypi polypod polyps polypus polys pom pomace pomaces pomade pomaded
pomades pomato pomatum pombe pombes pome pomelo pomelos pomeroy pomes pomfret
pommee pommel pommels pommie pommies pommy pomo pomos pomp pompano pompelo
pompey pompeys pompier pompion pompom pompoms pompon pompons pompous pomps
pomroy pomroys poms ponce ponceau ponced ponces poncho ponchos poncing poncy
pond pondage ponded ponder ponders ponding pondok pondoks ponds pone ponent
pones poney poneyed poneys pong ponga ponged pongee pongees pongid pongids
ponging pongo pongoes pongos pongs pongy poniard ponied ponies pons pont
pontage pontal pontes pontic pontics pontie ponties pontiff pontify pontil
pontile pontils pontine ponton pontons pontoon ponts ponty pony ponying poo
pooch pooched pooches pood poodle poodles poods pooed poof poofs pooftah
poofter poofy poogye poogyee poogyes pooh poohed poohing poohs pooing pooja
poojah poojahs poojas pook pooka pookas pooked pooking pookit pooks pool
pooled pooler poolers pooling pools poon poonac poonacs poonce poonced poonces
poons poop pooped pooping poops poor poorboy poorer poorest poori pooris
poorish poorly poort poorts poos poot pooted pooting poots poove poovery
pooves poovy pop popadum popcorn pope popedom poperin popery popes popeye
popeyed popgun popguns popish popjoy popjoys poplar poplars poplin poplins
popoff popoffs popover poppa poppas popped popper poppers poppet poppets
poppied poppies popping poppish poppit poppits popple poppled popples popply
poppy pops popshop popsie popsies popsy popular popup popups popweed poral
porch porches porcine porcini porcino pore pored porer porers pores porge
porged porges porgie porgies porging porgy porifer poring porism porisms pork
porked porker porkers porkier porkies porking porkpie porks porky porn pornier
porno pornos porns porny porose poroses porosis porous porpess porrect porrigo
port porta portage portal portals portas portate porte ported portend portent
porter porters portess portico porting portion portly portman portmen portous
portray ports porty pory pos posable posada posadas posaune pose posed poser
posers poses poseur poseurs poseuse posey posh poshed posher poshes poshest
poshing poshly posies posing posings posit posited positif positon posits
posnet posnets posole posoles poss posse posses possess posset possets possie
possies possum possums post postage postal postals postbag postbox postboy
postbus postdoc posted posteen poster postern posters postfix postie posties
postil postils postin posting postins postman postmen postop postops posts
posttax posture postwar posy pot potable potage potager potages potamic potash
potass potassa potato potbank potboil potboy potboys potch potche potched
potcher potches pote poted poteen poteens potence potency potent potents potes
potful potfuls potgun pothead potheen pother potherb pothers pothery pothole
pothook pothos potiche potin poting potion potions potlach potlid potlike
potline potluck potman potmen potoo potoos potoroo potpie potpies pots potshop
potshot potsie potsies potsy pott pottage potted potteen potter potters
pottery pottier potties potting pottle pottles potto pottos potts potty potzer
potzers pouch pouched pouches pouchy pouf poufed pouff pouffe pouffed pouffes
pouffs pouffy poufs pouftah poufter pouk pouke pouked poukes pouking poukit
pouks poulard poule poules poulp poulpe poulpes poulps poult poulter poultry
poults pounce pounced pouncer pounces pouncet pound poundal pounded pounder
pounds pour poured pourie pouries pouring pours poussie poussin pout pouted
pouter pouters poutful poutier poutine pouting pouts pouty poverty pow powan
powans powder powders powdery power powered powers pownie pownies pows powter
powters powwow powwows pox poxed poxes poxing poyou poyous poz pozz pozzies
pozzy ppd ppm ppr pr praam praams prabble practic prad prads praetor prahu
prahus prairie praise praised praiser praises prajna prajnas praline pram
prams prana pranas prance pranced prancer prances prang pranged prangs prank
pranked prankle pranks pranky prao praos prase prases prat prate prated prater
praters prates pratie praties prating prats pratt prattle pratts praty prau
praus pravity prawn prawned prawner prawns praxes praxis pray prayed prayer
prayers praying prays pre preace preach preachy preacts preaged preamp preamps
preanal prearm prearms preaver prebade prebake prebend prebid prebids prebill
prebind preboil prebook preboom preborn prebuy prebuys precalc precast precava
precede precent precept precess precipe precise precode precook precool
precoup precure precut precuts pred predate predawn predial predict predive
predoom predry predusk pree preed preedit preeing preemie preempt preen
preened preener preens prees pref prefab prefabs preface prefade prefect
prefer prefers prefile prefire prefix preform prefund pregame preheat prehend
preif preife preifes preifs prelacy prelate prelaty prelaw prelaws prelect
prelife prelim prelims prelude preludi prem premade preman premeal premed
premeds premeet premen premia premial premie premier premies premise premiss
premium premix premixt premold premolt premove premune premy prename prenoon
prent prented prents prenup prenups preop preops prep prepack prepaid prepare
prepave prepay prepays prepend prepill preplan prepone prepose prepped preppie
preppy prepreg preps prepuce prepupa prequel prerace preriot prerock prerupt
pres presa presage presale presell present preses preset presets preship
preshow preside presift presoak presold presong presort press pressed presser
presses pressie pressor prester presto prestos prests presume pret pretape
pretax preteen pretell pretend preterm pretest pretext pretold pretor pretors
pretrim pretty pretype pretzel prevail prevene prevent preverb preview previze
prevue prevued prevues prewar prewarm prewarn prewash prewire prework preworn
prewrap prex prexes prexies prexy prey preyed preyer preyers preyful preying
preys prez prezes prezzes prezzie prial prials priapi priapic priapus pribble
price priced pricer pricers prices pricey pricier pricily pricing prick
pricked pricker pricket prickle prickly pricks pricky pricy pride prided
prides pridian priding pried prier priers pries priest priests prig prigged
prigger prigs prill prilled prills prim prima primacy primage primal primary
primas primate prime primed primely primer primero primers primes primeur
primi primine priming primly primmed primmer primo primos primp primped primps
prims primsie primula primus primy prince princes princox prink prinked
prinker prinks print printed printer prints prion prions prior priorly priors
priory prisage prisere prism prisms prismy prison prisons priss prissed
prisses prissy prithee priv privacy private privet privets privier privies
privily privity privy prize prized prizer prizers prizes prizing pro proa
proas prob proband probang probate probe probed prober probers probes probing
probit probits probity problem probs proc procarp proceed process proctal
proctor procure prod prodded prodder prodigy prodrug prods produce product
proem proems proette prof proface profane profess proffer profile profit
profits proform profs profuse prog progeny progged progger program progs
progun project projet projets proke proked proker prokers prokes proking
prolan prolans prolate prole proleg prolegs proles proline prolix prolog
prologs prolong prom promine promise prommer promo promoed promos promote
prompt prompts proms pron pronaoi pronaos pronate prone pronely proneur prong
pronged prongs pronk pronked pronks pronota pronoun pronto proo proof proofed
proofer proofs proos prootic prop propale propane propel propels propend
propene proper propers prophet prophy propine propjet propman propmen propone
propose propped propr propria props propyl propyla propyls prorata prorate
prore prores pros prosaic prose prosect prosed proser prosers proses prosier
prosify prosily prosing prosit prosits proso prosody prosoma prosos prosper
pross prosses prossie prost prostie prosy protea protean proteas protect
protei proteid protein protend protest proteus prothyl protist protium proto
proton protons protore protyl protyle protyls proud prouder proudly prov
provand provant prove proved proven provend prover proverb provers proves
provide provine proving proviso provo provoke provos provost prow prowar
prower prowess prowest prowl prowled prowler prowls prows prox proxies proximo
proxy prs prude prudent prudery prudes prudish pruh pruhs pruina pruinas prune
pruned pruner pruners prunes pruning prunt prunted prunts prunus prurigo
prusik prusiks prussic pruta prutah prutot prutoth pry pryer pryers prying
pryings prys pryse prysed pryses prysing prythee ps psalm psalmed psalmic
psalms psalter psaltry psammon pschent pseud pseudo pseudos pseuds pseudy psf
pshaw pshawed pshaws psi psia psid psion psionic psions psis psoae psoai psoas
psoases psoatic psocid psocids psocine psora psoras psoric psst pssts pst psts
psych psyche psyched psyches psychic psycho psychol psychos psychs psylla
psyllas psyllid psyop psyops psywar psywars pt ptarmic pteria pterin pterins
pterion pteryla ptg ptisan ptisans ptomain ptooey ptoses ptosis ptotic pts
ptui ptyalin ptyxis pub pubbed pubbing puberal puberty pubes pubic pubis
pubises publ public publics publish pubs puca puccoon puce pucelle puces puck
pucka pucked pucker puckers puckery pucking puckish puckle puckles pucks pud
pudden puddens pudder pudders puddies pudding puddle puddled puddler puddles
puddly puddock puddy pudency pudenda pudent pudge pudges pudgier pudgily pudgy
pudic puds pudsey pudsier pudsy pudu pudus pueblo pueblos puer puered puerile
puering puers puff puffed puffer puffers puffery puffier puffily puffin
puffing puffins puffs puffy pug pugaree pugdog pugged puggery puggier puggies
pugging puggish puggle puggled puggles puggree puggry puggy pugh pughs pugil
pugils pugmark pugmill pugree pugrees pugs puir puisne puisnes puja pujah
pujahs pujas puke puked pukeko pukekos puker pukers pukes puking pukka puku
pul pula pulas pule puled puler pulers pules puli pulik puling pulings pulis
pulk pulka pulkas pulkha pulkhas pulks pull pulled puller pullers pullet
pullets pulley pulleys pulling pullman pullout pulls pullup pullups pulmo pulp
pulpal pulped pulper pulpers pulpier pulpify pulpily pulping pulpit pulpits
pulpous pulps pulpy pulque pulques puls pulsant pulsar pulsars pulsate pulse
pulsed pulser pulsers pulses pulsing pulsion pultan pultans pulton pultons
pultoon pultun pultuns pulture pulu pulver pulvil pulvils pulvini pulwar
pulwars puly puma pumas pumelo pumelos pumice pumiced pumicer pumices pummel
pummelo pummels pump pumped pumper pumpers pumping pumpkin pumps pun puna
punalua punas punce punces punch punched puncher punches punchy puncta puncto
punctos punctum pundit pundits pung punga pungent pungle pungled pungles pungs
pungy punier puniest punily punish punji punjis punk punka punkah punkahs
punkas punker punkers punkest punkey punkeys punkie punkier punkies punkish
punks punky punned punner punners punnet punnets punnier punning punny puns
punster punt puntat puntats punted puntee puntees punter punters punties
punting punto puntos punts punty puny pup pupa pupae pupal puparia pupas
pupate pupated pupates pupfish pupil pupilar pupils pupped puppet puppets
puppied puppies pupping puppy pups pupunha pur purana puranas puranic purda
purdah purdahs purdas pure pured puree pureed purees purely purer purest
purfle purfled purfler purfles purfly purge purged purger purgers purges
purging puri purify purim purims purin purine purines puring purins puris
purism purisms purist purists puritan purity purl purled purler purlers
purlieu purlin purline purling purlins purloin purls purple purpled purpler
purples purply purport purpose purpura purpure purr purred purree purring
purrs purs purse pursed purser pursers purses pursier pursily pursing pursual
pursue pursued pursuer pursues pursuit pursy purtier purty purusha purvey
purveys purview pus puses push pushed pusher pushers pushes pushful pushier
pushily pushing pushout pushpin pushrod pushup pushups pushy pusley pusleys
puslike puss pusser pussers pusses pussier pussies pussley pussly pussy
pustule put putamen putback putcher putchuk putdown puteal puteals puteli
putelis putid putlock putlog putlogs putoff putoffs putois puton putons putout
putouts putrefy putrid puts putsch putt putted puttee puttees putter putters
putti puttie puttied puttier putties putting putto puttock putts putty puture
putures putz putzed putzes putzing puy puys puzzle puzzled puzzler puzzles pvt
pwn pwned pwning pwns pwt pya pyas pyat pyats pycnic pycnite pycnon pycnons
pye pyebald pyeing pyemia pyemias pyemic pyes pyet pyets pygal pygals pygarg
pygargs pygidia pygmean pygmies pygmoid pygmy pyic pyin pyins pyknic pyknics
pylon pylons pylori pyloric pylorus pyne pyned pynes pyning pyoid pyoses
pyosis pyot pyots pyral pyralid pyralis pyramid pyran pyrans pyre pyrene
pyrenes pyres pyretic pyrex pyrexes pyrexia pyrexic pyric pyridic pyrite
pyrites pyritic pyro pyrogen pyrola pyrolas pyrone pyrones pyrope pyropes
pyropus pyroses pyrosis pyrrhic pyrrol pyrrole pyrrols pythium python pythons
pyuria pyurias pyx pyxed pyxes pyxides pyxidia pyxie pyxies pyxing pyxis pzazz
qepiq qoph qophs quip quipo quipos quipped quipper quippu quippus quippy quips
quipu quipus quop quopped quops ragtop ragtops ralph ralphed ralphs ramp
rampage rampant rampart ramped ramper rampers rampick rampier rampike ramping
rampion rampole ramps ranpike rap rapable rape raped rapeoil raper rapers
rapes raphe raphes raphia raphias raphide raphis rapid rapider rapidly rapids
rapier rapiers rapine rapines raping rapini rapinis rapist rapists raploch
rapped rappee rappees rappel rappels rappen rapper rappers rapping rappini
rapport raps rapt raptly raptor raptors rapture rasp rasped rasper raspers
raspier rasping raspish rasps raspy ratpack rattrap rcpt readapt readopt reap
reaped reaper reapers reaping reapply reaps rebop rebops recap recaps receipt
recept recepts recipe recipes reclasp recopy recoup recoupe recoups redcap
redcaps redip redips redipt redpoll redtop redtops redupl reequip reexpel
regexp regexps regroup relapse remap remaps reopen reopens rep repack repacks
repaid repaint repair repairs repand repanel repaper repark reparks repass
repast repasts repatch repave repaved repaves repay repays repeal repeals
repeat repeats repeg repegs repel repels repent repents reperk reperks repin
repine repined repiner repines repins repique repla replace replan replans
replant replate replay replays replead repled replete replevy replica replied
replier replies replot replots replow replows replum replumb reply repo
repoint repoll repolls repoman repomen repone reponed repones report reports
repos reposal repose reposed reposer reposes reposit repost reposts repot
repots repour repours repower repp repped repping repps repress reprice
reprime reprint reprise repro reprobe reproof repros reprove reps repses rept
reptant reptile repugn repugns repulp repulps repulse repump repumps repunit
repure repured repures repute reputed reputes reshape reship reships resp
respace respade respeak respect respell respelt respire respite resplit
respoke respond respot respots respray restamp retape retaped retapes retype
retyped retypes revamp revamps rewrap rewraps rewrapt rhaphe rhaphes rhaphis
rhizopi riempie riflip riflips rimple rimpled rimples rip ripcord ripe riped
ripely ripen ripened ripener ripens riper ripers ripes ripest ripieni ripieno
riping ripoff ripoffs riposte ripped ripper rippers rippier ripping ripple
rippled rippler ripples ripplet ripply riprap ripraps rips ripsaw ripsawn
ripsaws ripstop ript riptide risp risped risping risps roadmap rollmop rolltop
romp romped romper rompers romping rompish romps rooftop roop rooped rooping
roopit roops roopy rootcap ropable rope roped roper ropers ropery ropes
ropeway ropey ropier ropiest ropily roping ropings ropy rosehip roundup roup
rouped roupet roupier roupily rouping roupit roups roupy rowport rpm rps rpt
rump rumped rumpies rumping rumple rumpled rumples rumply rumps rumpus rumpy
rumshop runup runups rupee rupees rupia rupiah rupiahs rupias rupture rurp
rurps ryepeck rype rypeck rypecks ryper salep saleps saloop saloops salop
salops salp salpa salpae salpas salpian salpid salpids salpinx salps saltpan
samp sampan sampans sampi sampire sampis sample sampled sampler samples samps
sandpit sannop sannops sannup sannups sanpaku sanpan sanpans sap sapajou sapan
sapans sapego sapele sapeles sapful saphead saphena sapid sapiens sapient
sapless sapling saponin sapor sapors sapota sapotas sapote sapotes sappan
sappans sapped sapper sappers sapphic sappier sappily sapping sapple sapples
sappy saprobe saps sapsago sapwood sarape sarapes satrap satraps satrapy
sawpit sawpits scaleup scallop scalp scalped scalpel scalper scalps scamp
scamped scamper scampi scampis scamps scapa scapas scape scaped scapes scapi
scaping scapose scapple scapula scapus scarp scarpa scarpas scarped scarper
scarph scarphs scarps scaup scauper scaups scepses scepsis scepter sceptry
schappe schlep schlepp schleps schlump scollop scoop scooped scooper scoops
scop scopa scopae scopas scopate scope scoped scopes scoping scops scopula
scorper scorpio scoup scouped scoups scrap scrape scraped scraper scrapes
scrapie scrappy scraps screwup scrimp scrimps scrimpy scrip scrips script
scripts scroop scroops scrump scrumps scrumpy scruple sculp sculped sculpin
sculps sculpt sculpts scup scupper scups scyphi scyphus seaport secpar secpars
seedlip seedpod seep seepage seeped seepier seeping seeps seepy semiped
semipro semper semple sendup sendups senopia sepad sepads sepal sepaled sepals
sephen sephens sepia sepias sepic sepiost sepium sepiums sepmag sepoy sepoys
seppuku seps sepses sepsis sept septa septage septal septate septet septets
septic septics septime septs septum septums septuor serape serapes seraph
seraphs seropus serpent serpigo serpula setup setups sexpert sexpot sexpots
shakeup shallop shampoo shape shaped shapely shapen shaper shapers shapes
shapeup shaping shaps sharp sharped sharpen sharper sharpie sharply sharps
sharpy sheep sheepo sheepos sheepy sherpa sherpas shilpit ship shipboy shipful
shiplap shipman shipmen shipped shippen shipper shippo shippon shippos ships
shipway shlep shlepp shlepps shleps shlump shlumps shlumpy shnaps shoepac shop
shopboy shope shopful shophar shopman shopmen shoppe shopped shopper shoppes
shoppy shops shotput showup shpt shrimp shrimps shrimpy shtup shtups sibship
silphia simp simpai simpais simper simpers simpkin simple simpled simpler
simples simplex simply simps sinopia sinopie sinopis sip sipe siped sipes
siphon siphons siping sipped sipper sippers sippet sippets sipping sipple
sippled sipples sips sirup siruped sirups sirupy sitemap sitrep sitreps situp
situps skelp skelped skelpit skelps skep skepful skepped skeps skepses skepsis
skeptic skidpan skimp skimped skimps skimpy skip skipped skipper skippet
skippy skips skulpin skycap skycaps skyphoi skyphos slap slapped slapper slaps
sleep sleeper sleepry sleeps sleepy slept slimpsy slip slipe sliped slipes
sliping slipout slipped slipper slippy slips slipt slipup slipups slipway
sloop sloops slop slope sloped sloper slopers slopes sloping slopped sloppy
slops slopy slowup slump slumped slumps slumpy slurp slurped slurper slurps
slype slypes smashup snap snapped snapper snappy snaps sneap sneaped sneaps
snip snipe sniped sniper snipers snipes sniping snipped snipper snippet snippy
snips snipy snoop snooped snooper snoops snoopy snowcap soap soapbox soaped
soaper soapers soapie soapier soapies soapily soaping soaps soapy soliped
sonship sop soph sophi sophia sophic sophies sophis sophism sophist sophs
sophy sopite sopited sopites sopor sopors sopped soppier soppily sopping soppy
sopra soprani soprano sops soup souped souper soupers soupier souping souple
soupled souples soups soupy soursop sp spa space spaced spacer spacers spaces
spacey spacial spacier spacing spackle spacy spade spaded spader spaders
spades spadger spading spadix spado spadoes spados spae spaed spaeing spaeman
spaemen spaer spaers spaes spahee spahees spahi spahis spail spails spain
spained spaing spains spairge spait spaits spake spald spalds spale spales
spall spalled spaller spalls spalt spalted spalts spam spambot spammed spammer
spammy spams span spancel spandex spane spaned spanes spang spanged spangle
spangly spangs spaniel spaning spank spanked spanker spanks spanned spanner
spans spar spare spared sparely sparer sparers spares sparest sparge sparged
sparger sparges sparid sparids sparing spark sparked sparker sparkie sparkle
sparkly sparks sparky sparoid sparred sparrer sparrow sparry spars sparse
sparser spart spartan sparth sparths sparts sparver spas spasm spasmed spasmic
spasms spastic spat spate spates spathal spathe spathed spathes spathic
spatial spats spatted spattee spatter spatula spatule spatzle spauld spaulds
spavie spavies spaviet spavin spavins spawl spawled spawls spawn spawned
spawner spawns spawny spay spayad spayads spayard spayed spaying spays spaz
spaza spazas spazz spazzed spazzes speak speaker speaks speal spean speaned
speans spear speared spearer spears speary spec specced speccy special specie
species specif specify speck specked speckle specks specky specs specter
spectra specula sped speech speed speeded speeder speedo speedos speeds
speedup speedy speel speeled speels speer speered speers speil speiled speils
speir speired speirs speise speises speiss spek speld spelded spelder speldin
spelds spelean spelk spelks spell spelled speller spells spelt spelter spelts
speltz spelunk spence spencer spences spend spender spends spense spenses
spent speos speoses sperm spermic sperms sperse spersed sperses sperst spet
spetch spew spewed spewer spewers spewing spews spewy sphene sphenes sphenic
spheral sphere sphered spheres spheric sphery sphinx spial spic spica spicae
spicas spicate spice spiced spicer spicers spicery spices spicey spicier
spicily spicing spick spicks spics spicula spicule spicy spider spiders
spidery spied spiegel spiel spieled spieler spiels spier spiered spiers spies
spiff spiffed spiffs spiffy spignel spigot spigots spike spiked spiker spikers
spikery spikes spikey spikier spikily spiking spiky spile spiled spiles
spiling spilite spill spilled spiller spills spilt spilth spilths spin spina
spinach spinage spinal spinals spinar spinars spinas spinate spindle spindly
spine spined spinel spinels spines spinet spinets spinier spink spinks spinner
spinnet spinney spinny spinode spinoff spinor spinors spinose spinous spinout
spins spinto spintos spinula spinule spiny spiraea spiral spirals spirant
spire spirea spireas spired spirem spireme spirems spires spiric spirics
spirier spiring spirit spirits spirity spiroid spirt spirted spirtle spirts
spirula spiry spit spital spitals spitbox spite spited spites spiting spits
spitted spitten spitter spittle spitz spitzes spiv spivs spivvy splake splakes
splash splashy splat splatch splats splay splayed splays spleen spleens
spleeny splenia splenic splenii splent splents splice spliced splicer splices
spliff spliffs spline splined splines splint splints split splits splodge
splodgy splore splores splosh splotch splurge splurgy spod spode spodes
spodium spods spoffy spoil spoiled spoiler spoils spoilt spoke spoked spoken
spokes spoking spondee spondyl sponge sponged sponger sponges spongin spongy
sponsal sponson sponsor spoof spoofed spoofer spoofs spoofy spook spooked
spooks spooky spool spooled spooler spools spoom spoomed spooms spoon spooned
spooner spooney spoons spoony spoor spoored spoorer spoors spoot sporal spore
spored spores sporing sporoid sporont sporran sport sported sporter sportif
sports sporty sporule sposh sposhy spot spotlit spots spotted spotter spotty
spousal spouse spoused spouses spout spouted spouter spouts spouty spp sprack
sprad sprag sprags sprain sprains spraint sprang sprangs sprat sprats sprawl
sprawls sprawly spray sprayed sprayer sprayey sprays spread spreads spreagh
spree spreed sprees sprent sprew sprier spriest sprig spriggy spright sprigs
spring springe springs springy sprint sprints sprit sprite sprites sprits
spritz sprod sprods sprog sprogs sprong sprout sprouts spruce spruced sprucer
spruces sprucy sprue sprues sprug sprugs spruik spruiks spruit sprung spry
spryer spryest spryly spud spudded spudder spuddy spuds spue spued spues
spuing spulyie spume spumed spumes spumier spuming spumone spumoni spumous
spumy spun spunge spunk spunked spunkie spunks spunky spur spurge spurges
spuriae spurn spurned spurner spurns spurred spurrer spurrey spurry spurs
spurt spurted spurter spurtle spurts spurway sputa sputnik sputter sputum spy
spyhole spying spyings spyring spyware stackup stamp stamped stamper stamps
standup stap stapes staph staphs staple stapled stapler staples stapped staps
startup steep steeped steepen steeper steeple steeply steeps steepup steepy
stempel stemple step stepdad stepmom stepney steppe stepped stepper steppes
steps stepson stept steptoe stepup stepups stewpan stewpot stickup stipa
stipas stipe stiped stipel stipels stipend stipes stipple stipule stirp
stirpes stirps stirrup stoep stoeps stomp stomped stomper stompie stomps stoop
stoope stooped stooper stoopes stoops stop stope stoped stoper stopers stopes
stopgap stoping stopoff stopped stopper stopple stops stopt stoup stoups stowp
stowps stramp stramps strap strappy straps strep streps strip stripe striped
striper stripes stripey strippy strips stript stripy strop strophe stroppy
strops stroup stroups stump stumped stumper stumps stumpy stupa stupas stupe
stuped stupefy stupent stupes stupid stupids stuping stupor stupors stypses
stypsis styptic subpar subpart subplot subtype sulpha sulphas sulphid sulphur
sump sumph sumphs sumpit sumpits sumps sumpter sunlamp sunspot suntrap sunup
sunups sup supari suparis supawn supawns supe super superb supered superl
supers supes supine supines supp suppawn supped supper suppers supping suppl
supple suppled suppler supples supply support suppose supra supreme supremo
sups supt surpass surplus suspect suspend suspire swamp swamped swamper swamps
swampy swanpan swap swapped swapper swaps sweep sweeper sweeps sweepy swept
swipe swiped swiper swipers swipes swiping swiple swiples swipple swoop
swooped swooper swoops swop swopped swopper swops sylph sylphic sylphid sylphs
sylphy symptom synapse synapte syncarp syncope synop sype syped sypes syph
sypher syphers syphon syphons syphs syping syrphid syrup syruped syrups syrupy
sysop sysops tadpole taipan taipans takeup takeups talipat taliped talipes
talipot talpa talpas tamp tampala tampan tampans tamped tamper tampers tamping
tampion tampon tampons tamps tap tapa tapalo tapalos tapas tapases tape taped
tapen taper tapered taperer tapers tapes tapet tapeta tapetal tapeti tapetis
tapetum taphole taping tapioca tapir tapirs tapis tapises tapist tapists
taplash tappa tappas tapped tapper tappers tappet tappets tappice tapping
tappit taproom taproot taps tapster tapu tapus tarp tarpan tarpans tarpon
tarpons tarps taupe taupes tawpie tawpies taxpaid tbsp teacup teacups teapot
teapots teapoy teapoys tearpit teashop teepee teepees telpher temp tempe
temped tempeh tempehs temper tempera tempers tempes tempest tempi temping
templar temple templed temples templet tempo tempore tempos temps tempt
tempted tempter tempts tempura tenpin tenpins teopan teopans tepa tepal tepals
tepas tepee tepees tepefy tephra tephras tepid tepidly tepoy tepoys teraph
terpene therap therapy thorp thorpe thorpes thorps threaps threep threeps
thrip thrips thruput thump thumped thumper thumps tiderip tiepin tiepins
tilapia timpana timpani timpano timps tinpot tinpots tintype tip tipcart
tipcat tipcats tipi tipis tipless tipoff tipoffs tipped tipper tippers tippet
tippets tippex tippier tipping tipple tippled tippler tipples tippy tips
tipsier tipsify tipsily tipster tipsy tipt tiptoe tiptoed tiptoes tiptop
tiptops tipula tipulas tipuna tipup tittup tittups tittupy titup tituped
titups titupy tnpk toecap toecaps toeclip tompion tompon tompons tonepad top
toparch topaz topazes topcoat tope toped topee topees topek topeks toper
topers topes topful topfull toph tophe tophes tophi tophs tophus topi topiary
topic topical topics toping topis topkick topknot topless topline topman
topmast topmen topmost topo topog topoi toponym topos topped topper toppers
topping topple toppled topples tops topsail topside topsman topsmen topsoil
topspin topwork torpedo torpefy torpid torpids torpor torpors tosspot tossup
tossups touchup toupee toupees toupet toupets towpath towrope toyshop traipse
tramp tramped tramper trampet trample tramps trampy transp trap trapan trapans
trape traped trapes trapeze traping trapped trapper trappy traps trapt treetop
trepan trepang trepans trepid tricep triceps trip tripack tripart tripe
tripery tripes tripey triple tripled triples triplet triplex triply tripod
tripods tripody tripoli tripos tripped tripper trippet tripple trippy trips
tripses tripsis tripy triumph trollop tromp trompe tromped trompes tromps
troop trooped trooper troops trop trope tropes trophi trophic trophy tropic
tropics tropin tropine tropins tropism tropist troppo troupe trouped trouper
troupes trump trumped trumpet trumps trypsin tryptic tsp tulip tulips tump
tumped tumping tumps tuneup tuneups tup tupek tupeks tupelo tupelos tupik
tupiks tuple tuples tupped tupping tups tupuna turnip turnips turnup turnups
turpeth turps twerp twerps twirp twirps twp tylopod tymp tympan tympana
tympani tympano tympans tympany tymps typ typable typal type typebar typed
types typeset typey typhoid typhon typhons typhoon typhose typhous typhus
typic typical typier typiest typify typing typings typist typists typo typos
typp typps typto typtoed typtos typw typy ulpan ulpanim ulpans ump umped umph
umphed umphing umphs umping umpire umpired umpires umps umpteen umpty unadept
unapt unaptly uncap uncaps unclamp unclasp unclip unclips uncope uncoped
uncopes undrape unhappy unhasp unhasps unhip unhoop unhoops unhoped uniped
unipeds unipod unipods unkempt unkept unopen unpaced unpack unpacks unpaged
unpaid unpaint unpanel unpaper unpared unpaved unpay unpays unpeg unpegs unpen
unpens unpent unperch unpick unpicks unpile unpiled unpiles unpin unpins
unplace unplait unplug unplugs unplumb unplume unpope unpoped unpopes unposed
unpray unprays unprop unprops unpure unpurse unrip unripe unriper unrips
unrope unroped unropes unshape unsharp unship unships unsnap unsnaps unspar
unspars unspeak unsped unspell unspent unspied unspilt unsplit unspoke unspun
unstep unsteps unstop unstops unstrap unstrip unswept unwept unwiped unwrap
unwraps unzip unzips up upalong upas upases upbear upbears upbeat upbeats
upbind upbinds upblow upblown upblows upboil upboils upbore upborne upbound
upbow upbows upbraid upbray upbreak upbring upbroke upbuild upbuilt upburst
upby upbye upcast upcasts upcatch upcheer upchuck upclimb upclose upcoast
upcoil upcoils upcome upcomes upcourt upcurl upcurls upcurve updart updarts
update updated updater updates updive updived updives updo updos updove
updraft updrag updrags updraw updrawn updraws updrew updried updries updry
upend upended upends upfield upfill upfills upfling upflow upflows upflung
upfold upfolds upfront upfurl upfurls upgang upgangs upgaze upgazed upgazes
upgird upgirds upgirt upgo upgoes upgoing upgone upgrade upgrew upgrow upgrown
upgrows upgush uphand uphang uphangs upheap upheaps upheave upheld uphill
uphills uphoard uphoist uphold upholds uphove uphroe uphroes uphung uphurl
uphurls upjet upjets upkeep upkeeps upknit upknits uplaid upland uplands uplay
uplays uplead upleads upleap upleaps upleapt upled uplift uplifts uplight
upline uplink uplinks uplit upload uploads uplock uplocks uplook uplooks
uplying upmake upmaker upmakes upmost upo upon upped upper uppers uppile
uppiled uppiles upping uppings uppish uppity upprop upprops upraise upran
uprate uprated uprates upreach uprear uprears uprest uprests upright uprisal
uprise uprisen upriser uprises uprist uprists upriver uproar uproars uproll
uprolls uproot uproots uprose uprouse uprun upruns uprush ups upscale upsee
upsend upsends upsent upset upsets upsey upshift upshoot upshot upshots upside
upsides upsilon upsize upsized upsizes upsoar upsoars upspake upspeak upspear
upspoke upstage upstair upstand upstare upstart upstate upstay upstays upstep
upsteps upstir upstirs upstood upsurge upswarm upsway upsways upsweep upswell
upswept upswing upswung upsy uptake uptakes uptalk uptalks uptear uptears
uptempo upthrew upthrow uptick upticks uptie uptied upties uptight uptill
uptilt uptilts uptime uptimes uptore uptorn uptoss uptown uptowns uptrain
uptrend upturn upturns uptying upvalue upwaft upwafts upward upwards upwell
upwells upwent upwhirl upwind upwinds upwith upwound upwrap uropod uropods urp
urped urping urps usucapt usurp usurped usurper usurps utopia utopian utopias
utopism utopist vamp vamped vamper vampers vamping vampire vampish vamps vampy
vanpool vape vaped vapes vapid vapidly vaping vapor vapored vaporer vapors
vapory veep veepee veepees veeps vespa vespas vesper vespers vespid vespids
vespine vespoid viper vipers volpino voop vooped vooping voops vorpal vulpine
wakeup walkup walkups wallop wallops wampee wampees wampish wampum wampums
wampus wanhope wap wapiti wapitis wapped wapper wapping waps warmup warmups
warp warpage warpath warped warper warpers warping warps warship washpot
washup washups wasp waspie waspier waspies waspily waspish wasps waspy watap
watape watapes wataps wattape waypost weapon weapons webpage weep weeper
weepers weepie weepier weepies weepily weeping weeps weepy wept whample whap
whapped whapper whaps whaup whaups wheep wheeped wheeple wheeps whelp whelped
whelps whimper whimple whip whipcat whipped whipper whippet whippy whipray
whips whipsaw whipt whisper whomp whomped whomps whoop whooped whoopee whooper
whoopie whoopla whoops whop whopped whopper whops whump whumped whumps whup
whupped whups wickape wickiup wickyup wicopy wikiup wikiups wimp wimped
wimpier wimping wimpish wimple wimpled wimples wimps wimpy windup windups
winesap winesop wingtip wipe wiped wipeout wiper wipers wipes wiping wipings
wippen wippens wiretap wisp wisped wispier wispily wisping wispish wisps wispy
woops woopsed woopses wop wopped wopping wops worktop workup workups worship
wpm wrap wrapped wrapper wraps wrapt wrapup writeup xenopus xiphoid yap yapock
yapocks yapok yapoks yapon yapons yapp yapped yapper yappers yappie yappies
yapping yapps yappy yaps yapster yarpha yarphas yaup yauped yauper yaupers
yauping yaupon yaupons yaups yawp yawped yawper yawpers yawping yawps ycleped
yclept yelp yelped yelper yelpers yelping yelps yep yeps yip yipe yipee yipes
yipped yippee yippees yipper yippers yippie yippies yipping yippy yips yomp
yomped yomping yomps yoop yoops yopper yoppers youpon youpons yperite ypight
yrapt yump yumped yumpie yumpies yumping yumps yup yupon yupons yuppie yuppies
yuppify yuppy yups zampone zamponi zap zapata zapateo zapped zapper zappers
zappier zapping zappy zaps zaptiah zaptieh zarape zarapes zep zephyr zephyrs
zeppole zeppoli zeps zip zipless ziplock zipped zipper zippers zippier zipping
zippo zippos zippy zips ziptop zoopery zootype zoppa zoppo zupa zupan zupans
zupas
END
@G_words = split ' ', <<'END';
aahing aargh aarrgh aarrghh abasing abating abeigh abiding abigail ablings
aboding abought abridge abusage abusing abyeing abying accinge achage achages
aching achings acing acreage acrogen actg acting actings adage adages adagial
adagio adagios adding addling adjudge adoring adzing aegis aegises afghan
afghani afghans ag aga again against agama agamas agamete agami agamic agamid
agamids agamies agamis agamoid agamous agamy agapae agapai agape agapeic
agapes agar agaric agarics agarose agars agas agast agate agates agatize
agatoid agave agaves agaze agazed agcy age aged agedly agee ageing ageings
ageism ageisms ageist ageists agelast ageless agelong agemate agen agency
agenda agendas agendum agene agenes agenize agent agented agentry agents ager
agers ages aggada aggadah aggadic aggadot agger aggers aggie aggies aggrace
aggrade aggrate aggress aggri aggro aggros aggry agha aghas aghast agila
agilas agile agilely agiler agilest agility agin aging agings aginner agio
agios agism agisms agist agisted agister agistor agists agita agitas agitate
agitato agitpop aglare agleam aglee aglet aglets agley agloo agloos aglow aglu
aglus agly aglycon agma agmas agnail agnails agname agnamed agnames agnate
agnates agnatic agnize agnized agnizes agnomen agnosia ago agog agoge agoges
agogic agogics agoing agon agonal agone agones agonic agonies agonist agonize
agons agony agood agora agorae agoras agorot agoroth agouta agoutas agouti
agoutis agouty agr agrafe agrafes agraffe agrapha agraste agravic agree agreed
agrees agria agrias agric agrin agrize agron aground ags ague agued agues
aguish aguize aguti agutis aheight ahhing ahigh ahing ahungry aiding aiglet
aiglets aigret aigrets ailing aiming airbag airbags airgap airgel airglow
airgun airguns airing airings airning airting aisling ajuga ajugas ajutage
aking alang alangs alaying albergo albugo albugos alegar alegars alegge
alegges alength alg alga algae algal algas algate algates algebra algesia
algesis algetic algid algin alginic algins algoid algor algors algum algums
alight alights align aligned aligner aligns alining allege alleged alleger
alleges allegge allegro allergy allgood allonge allying almug almugs alnage
alnager alnages alogia along alongst alright amalgam amating amazing ambage
ambages ambling amenage amening amiga amigas amigo amigos among amongst amping
amusing amygdal anagoge anagogy anagram analgia analog analogs analogy aneling
anergia anergic anergy anga angakok angaria angary angas angekok angel angeled
angelic angels angelus anger angered angerly angers angico angicos angina
anginal anginas angioma angle angled angler anglers angles anglice anglify
angling anglist anglo anglos angora angoras angrier angrily angry angst angsts
anguine anguish angular anhinga anigh anight ankling anklong anklung anlage
anlagen anlages anteing antibug antifog antigay antigen antigun antilog anting
antings antisag apage apagoge apanage apaying aphagia aping apogamy apogeal
apogean apogee apogees apogeic apolog apologs apology arching arcing arcings
arcking ardrigh areding areg argal argala argalas argali argalis argals argan
argand argands argans argent argents arghan arghans argil argils argle argled
argles argling argol argols argon argons argosy argot argotic argots argue
argued arguer arguers argues argufy arguing arguli argulus argus arguses
argute argyle argyles argyll argylls argyria aright arising arling armiger
arming armings arraign arrange arriage arsing arugola arugula ashing asking
askings asperge assagai assegai assiege assign assigns assuage asswage aswing
atabeg atabegs ataghan atingle atoning auberge auding audings aufgabe aug
augend augends auger augers aught aughts augite augites augitic augment augur
augural augured augurer augurs augury august auguste augusts autoing avenge
avenged avenger avenges average avg avgas avgases avizing avowing awaking
aweigh aweing awing awning awnings awrong axing azygos azygous azygy baaing
baaings babying baching backing backlog badge badged badger badgers badges
badging baffing bag bagarre bagass bagasse bagel bagels bagful bagfuls baggage
bagged bagger baggers baggie baggier baggies baggily bagging baggit baggits
baggy baglike bagman bagmen bagnet bagnio bagnios bagpipe bags bagsful baguet
baguets baguio baguios bagwash bagwig bagwigs bagworm baigan baigans baignet
bailing baiting baizing baking bakings balding baling balking balling bamming
bandage banding bandog bandogs bang banged banger banging bangkok bangle
bangled bangles bangs bangup baning banking banning banteng banting barbing
barding barege bareges barfing bargain barge barged bargee bargees barges
bargest barging bargirl baring barking barning barong barongs barrage barring
bashing basing basking basting batgirl bathing bating batting batwing bawling
baying beading beagle beagled beagler beagles beaming beanbag beaning bearhug
bearing beating bebung bebungs becking beclog beclogs bedbug bedbugs bedding
bedgown bedight bedrug bedrugs bedung bedungs beefing beegah beegahs beeping
beerage beflag beflags befog befogs beg begad begall begalls began begar begat
begaze begazed begazes begem begems beget begets beggar beggars beggary begged
begging beghard begift begifts begild begilds begin begins begird begirds
begirt beglad beglads begloom begnaw begnaws bego begone begones begonia
begorah begorra begot begrim begrime begrims begroan begs beguile beguin
beguine beguins begulf begulfs begum begums begun behight beige beigel beigels
beiges beigne beignes beignet beigy being beings belga belgard belgas belling
belong belongs belting beluga belugas belying bending benight benign berg
bergama bergs bergylt berming besiege besting betting bewig bewigs bhagee
bhagees bhaigan bhang bhangra bhangs biasing bibbing bibliog bidding biding
biffing big biga bigae bigamy bigener bigeye bigeyes bigfeet bigfoot bigg
bigged bigger biggest biggety biggie biggies biggin bigging biggins biggish
biggity biggs biggy bigha bighas bighead bighorn bight bighted bights bigly
bigness bigos bigoses bigot bigoted bigotry bigots bigs bigshot bigtime bigwig
bigwigs biking bilge bilged bilges bilgier bilging bilgy bilking billbug
billing biltong binding bing binge binged binger bingers binges binghi binghis
bingies binging bingle bingled bingles bingo bingos bings bingy binning biog
biogas biogen biogens biogeny biogs biology birddog birding birling birring
bisnaga biting bitings bitting biznaga bkg blading blag blagged blagger blags
blague blagues blahing blaming blaring blawing blazing bldg blight blights
blighty bling blings blog blogged blogger blogs blowgun blowing bludge bludged
bludger bludges bluding bluegum blueing bluggy bluing bluings bluming blunge
blunged blunger blunges boaking boating bobbing bobwig bobwigs bocage bocages
bocking bodega bodegas bodge bodged bodger bodgers bodges bodgie bodgies
bodging boding bodings bodrag bodying boffing bog boga bogan bogans bogart
bogarts bogbean bogey bogeyed bogeys boggard boggart bogged boggier bogging
boggish boggle boggled boggler boggles boggy bogie bogied bogies bogland bogle
bogles bogoak bogoaks bogon bogong bogongs bogs bogue bogued bogues boguing
bogus bogusly bogwood bogy bogyism bogyman bogymen boiling boing boinged
boings boking bolding bolling bologna bolting bombing bondage bonding bong
bonged bonging bongo bongoes bongos bongs boning bonings bonking boobing
booger boogers boogey boogeys boogie boogied boogies boogy boohing booing
booking booming boong boongs booting bootleg boozing bopping borage borages
borg borgo borgos boring borings borking borough boscage boskage bossing
botargo bottega bouge bough boughed boughs bought bougie bougies bourgs
bousing bowing bowings bowleg bowlegs bowling bowsing bowyang boxing boxings
boyg boygs bracing brag bragged bragger braggy bragly brags braking brangle
braving braying brazing breding bregma brewage brewing bribing bridge bridged
bridges brig brigade brigand bright brights brigs brigue brigued brigues
briming bring bringer brings brining brocage brog brogan brogans brogged brogh
broghs brogs brogue brogues brokage broking brolga brolgas brough broughs
brought brugh brughs brung bruting bruxing bubinga bucking budding budge
budged budger budgero budgers budges budget budgets budgie budgies budging
buffing bug bugaboo bugbane bugbear bugeye bugeyed bugeyes bugged bugger
buggers buggery buggier buggies bugging buggy bugle bugled bugler buglers
bugles buglet buglets bugling bugloss bugong bugongs bugout bugs bugseed
bugsha bugshas bugwort bulbing bulgar bulgars bulge bulged bulger bulgers
bulges bulghar bulghur bulgier bulgine bulging bulgur bulgurs bulgy bulkage
bulking bulldog bulling bumbag bumbags bumming bumping buncing bunding bung
bunged bungee bungees bungey bungeys bungie bungies bunging bungle bungled
bungler bungles bungs bungy bunking bunting buoyage buoying burg burgage
burgee burgees burgeon burger burgers burgess burgh burghal burgher burghs
burghul burglar burgle burgled burgles burgoo burgoos burgout burgs burling
burning burping burring burying busgirl bushing bushpig busing busings busking
bussing busting busying butling butting buying buzzing buzzwig bygoing bygone
bygones byking byrling cabbage cabbagy cabbing cabling caching cadge cadged
cadger cadgers cadges cadging cadgy cage caged cageful cager cagers cages
cagey cagier cagiest cagily caging cagot cagots cagoul cagoule cagouls cagy
caking cakings caligo calking calling calming calving camboge camogie camping
campong cang cangle cangled cangles cangs cangue cangues caning canings
canning cantdog canting caping capping carding cargo cargoed cargoes cargos
caring carings carking carling carnage carping cartage carting carving cashing
casing casings casking casting catalog catgut catguts catjang catling catting
caught causing caving cavings cawing cawings ceasing ceding cegep cegeps
ceiling celling censing centage cerge cerges cering cessing cg chafing chagan
chagans chagrin chang change changed changer changes changs charge charged
charger charges charing chasing chawing chegoe chegoes chewing chg chge
chiding chigger chignon chigoe chigoes chigre chigres chiming ching chining
chinwag chiving chizing choking choragi choregi choring chough choughs chowing
chug chugged chugger chugs chuting cienaga cienega cierge cierges cig cigar
cigaret cigars ciggie cigs cingula cissing citing clag clagged claggy clags
clang clanged clanger clangor clangs claught clawing claying cleg clegs
cleping clergy clewing cling clinged clinger clings clingy clog clogged
clogger cloggy clogs cloning closing clough cloughs cloying cludgie clueing
cluing clung clying clyping coagent coagula coaling coaming coating coaxing
cobbing coburg coburgs cocking codding codger codgers coding codling coffing
cog cogence cogency cogener cogent cogged cogger coggers coggie coggies
cogging coggle coggled coggles coggly cogie cogies cogito cogitos cognac
cognacs cognate cognize cogon cogons cogs cogue cogues cogway cogways cohog
cohogs coifing coign coigne coigned coignes coigns coiling coinage coining
coking collage college colling colog cologne cologs colugo colugos combing
comdg coming comings comping condign cong conga congaed congas congeal congee
congeed congees conger congers conges congest congii congius congo congos
congou congous congree congrue coning conking conning consign consing cooing
cooings cooking cooling cooming coondog cooping coping copings copping copsing
copying cordage cording coreign corgi corgis coring corkage corking cornage
corning corsage coshing cosign cosigns cosing costing cosying coting cotinga
cottage cougar cougars cough coughed cougher coughs couguar couping courage
coving covings cowage cowages cowgirl cowhage cowing cowling coxalgy coxing
coydog coydogs coying cozing cozying crag cragged craggy crags craig craigs
craking cranage craning crannog craping crating craving crazing creagh creaghs
creeing creping crewing criming cringe cringed cringer cringes cringle crining
crowing crying cryings cryogen cubage cubages cubbing cubing cudgel cudgels
cueing cuffing cuing culling culming cumming cunning cupgall cupping curagh
curaghs curbing curding curing curling curragh curring cursing curving cussing
cutling cuttage cutting cyborg cyborgs cycling cygnet cygnets cymling dabbing
dadgum dadoing daffing dag dagaba dagabas dagga daggas dagged dagger daggers
dagging daggle daggled daggles daggy daglock dago dagoba dagobas dagoes dagos
dags dagwood damage damaged damager damages damming damning damping dancing
dang danged danger dangers danging dangle dangled dangler dangles dangly dangs
dapping darg darga dargas daring darings darking darling darning darting
dashing dating daubing dauting dawing dawning dawting daygirl dayglo dayglow
daylong dazing dding dealing deaning deaving debag debags debug debugs decagon
decalog decking deeding deeing deeming defang defangs defog defogs defrag
defrags defying deg degame degames degami degamis degas degases degauss degerm
degerms deglaze degrade degras degree degreed degrees degum degums degust
degusts deicing deign deigned deigns deking deleing delight deluge deluged
deluges delving demagog demerge demigod demoing dengue dengues denning denting
denying deraign derange derig derigs design designs desugar deterge deucing
devling dewing dg diag diagram diagrid dialing dialog dialogs dibbing dicing
dicings dicking dieing dieting diffing dig digamma digamy digest digests
digged digger diggers digging dight dighted dights digicam digit digital
digits diglot diglots diglyph dignify dignity digonal digoxin digram digrams
digraph digress digs diking dilling dimming ding dingbat dinge dinged dinger
dingers dinges dingey dingeys dinghy dingier dingies dingily dinging dingle
dingles dingo dingoes dings dingus dingy dining dinking dinning dinting
dipping dirge dirges dirige diriges dirking dirling dirtbag dirting discage
discing disedge disgown disgust dishing dishrag disking dissing diverge diving
divings divulge divying doating dobbing dockage docking dodding dodge dodged
dodgem dodgems dodger dodgers dodgery dodges dodgier dodgily dodging dodgy
doffing dog dogate dogates dogbane dogbolt dogcart dogdays dogdom dogdoms doge
dogear dogears dogeate dogedom doges dogey dogeys dogface dogfish dogfox
dogged dogger doggers doggery doggess doggie doggier doggies dogging doggish
doggo doggone doggrel doggy doghead doghole dogie dogies dogleg doglegs
doglike dogma dogman dogmas dogmata dogmen dognap dognaps dogs dogship dogsick
dogskin dogsled dogtown dogtrot dogvane dogwood doing doings doling dolling
doming dong donga dongas donged donging dongle dongles dongola dongs doning
donning dooking dooming dooring doping dopings dopping dorbug dorbugs dorting
dosage dosages dosing dossing dotage dotages doting dotings dotting dough
doughs dought doughty doughy dousing douting doving dowager dowing downing
dowsing dozing dozings drag dragbar dragged dragger draggle draggy dragman
dragnet dragon dragons dragoon drags draping drawing drayage draying dredge
dredged dredger dredges dreeing dreg dreggy dregs dreigh driegh driving droger
drogers drogher drogue drogues droguet drongo drongos droning droog droogs
drought droving drudge drudged drudger drudges drug drugged drugger drugget
druggie druggy drugola drugs drying dryings dubbing ducking ducting dudgeon
duding dueling duffing dug dugong dugongs dugout dugouts dugs duking dulling
dumbing dumping dung dunged dungeon dungier dunging dungs dungy dunking
dunnage dunning dunting duolog duologs duping dupping durgan durgans during
durning dusking dusting dustrag dwang dwangs dwining dyeing dyeings dying
dyingly dyings dyking dyslogy eager eagerer eagerly eagers eagle eagled eagles
eaglet eaglets eagling eagre eagres eanling earding earing earings earning
earplug earring earwig earwigs easing easting eatage eating eatings ebbing
eching echoing eclogue ecology ecotage eddying edge edged edger edgers edges
edgier edgiest edgily edging edgings edgy editing educing effigy effing
effulge egad egads egal egalite egality egence egences egency eger egers egest
egesta egested egests egg eggar eggars eggcase eggcup eggcups egged egger
eggers eggery egghead eggier eggiest egging eggler egglers eggless eggmass
eggnog eggnogs eggroll eggs eggwash eggy egis egises eglogue egma ego egoism
egoisms egoist egoists egoity egoless egos egotism egotist egotize egotrip
egress egret egrets ehing eight eighth eighths eights eightvo eighty eigne
eking elating elding eldings elegant elegiac elegies elegist elegit elegits
elegize elegy eliding ellagic elogist elogium elogy eloign eloigns eloping
eluding eluting embargo embog embogs embogue emerge emerged emerges emong
emoting empight emunge emuring encage encaged encages endgame ending endings
endlong endogen enduing energic energid energy enewing eng engage engaged
engager engages engaol engaols engarde engild engilds engin engine engined
engines engird engirds engirt english englobe engloom englut engluts engobe
engobes engore engored engores engorge engr engrace engraff engraft engrail
engrain engram engrams engrasp engrave engross engs enguard engulf engulfs
enigma enigmas enlarge ennage enology enough enoughs enrage enraged enrages
enrange enring enrings ensign ensigns ensuing enuring envying epagoge epergne
epigeal epigean epigeic epigene epigon epigone epigoni epigons epigram epigyny
epilog epilogs erasing erelong erg ergate ergates ergo ergodic ergon ergot
ergotic ergots ergs eringo eringos erlking erning eroding erring errings erugo
erugos eryngo eryngos escuage espying etching ettling euge eugenia eugenic
eugenol euges euglena euking eulogia eulogy evading evangel evening eviting
evoking ewking exegete exergue exigent exiling exing exiting exogamy exogen
exogens expugn expugns expunge expurge exuding eyeing eying fabling facing
facings facking fadge fadged fadges fadging fading fadings faffing fag fagged
faggery faggier fagging faggot faggots faggoty faggy fagin fagins fagot
fagoted fagoter fagots fagotti fagotto fags failing faining fairing faking
faldage falling faming fanega fanegas fang fanga fangas fanged fangle fangled
fango fangos fangs fanning fanteeg farcing fardage farding faring farming
farrago farsing farting fashing fasting fatigue fating fatling fatting faugh
faughs fawning faxing faying fazing feague feagued feagues fealing fearing
feasing feazing feedbag feeding feeing feeling feezing fegary fegs feign
feigned feigner feigns felling felting fenagle fencing fending ferning ferrugo
fessing feting fetting feuding feuing fiating fibbing fidge fidged fidges
fidget fidgets fidgety fidging fifing fig figbird figged figgery figging fight
fighter fights figment figo figos figs figural figure figured figurer figures
figwort filabeg filibeg filing filings filling filming finagle finding fingan
fingans finger fingers fining finings finking finning firebug firedog firing
firings firming firring fisgig fisgigs fishgig fishing fisting fitting fixing
fixings fizgig fizgigs fizzgig fizzing flag flagged flagger flaggy flagman
flagmen flagon flagons flags flaking flamage flaming flange flanged flanger
flanges flaring flaught flawing flaying fleabag fledge fledged fledges fledgy
fleeing fleming flexing fleying flight flights flighty fling flinger flings
fliting flog flogged flogger flogs flong flongs flotage flowage flowing flugel
flugels fluking fluming flung fluting fluxing flying flyings flyping flyting
foaling foaming fobbing fodgel fog fogash fogbank fogbow fogbows fogdog
fogdogs fogey fogeys foggage fogged fogger foggers foggier foggily fogging
foggy foghorn fogie fogies foglamp fogle fogles fogless fogman fogmen fogram
fograms fogs fogy fogydom fogyish fogyism foiling foining folding foliage
fonding fooling footage footbag footing fooyung fopling fopping forage foraged
forager forages forcing fording forego foregut foreign foreleg forgat forgave
forge forged forger forgers forgery forges forget forgets forging forgive
forgo forgoer forgoes forgone forgot forking forming forting fougade fought
foughty fouling fourgon fowling foxing foxings frag fragged fragger fragile
fragor fragors frags framing fraught fraying freeing freight fridge fridges
frig frigate frigged frigger fright frights frigid frigs fringe fringed
fringes fringy frizing frog frogbit frogeye frogged froggy froglet frogman
frogmen frogs fromage froughy frug frugal frugged frugs frying fryings ftping
fubbing fucking fudge fudged fudges fudging fueling fug fugal fugally fugato
fugatos fugged fuggier fuggily fugging fuggy fugie fugies fugio fugios fugle
fugled fugles fuglier fugling fugly fugs fugu fugue fugued fugues fuguing
fuguist fugus fulgent fulgid fulgor fullage fulling fumage fumages fuming
funding fung fungal fungals fungi fungic fungo fungoes fungoid fungous fungs
fungus funking funning furling furlong furring fusing fussing fusting futzing
fuzing fuzzing g gab gabbard gabbart gabbed gabber gabbers gabbier gabbing
gabble gabbled gabbler gabbles gabbro gabbros gabby gabelle gabfest gabies
gabion gabions gable gabled gables gablet gablets gabling gaboon gaboons gabs
gaby gad gadded gadder gadders gaddi gadding gaddis gade gades gadfly gadge
gadges gadget gadgets gadgety gadi gadid gadids gadis gadling gadoid gadoids
gadroon gads gadsman gadsmen gadso gadsos gadwall gaeing gaen gaes gaff gaffe
gaffed gaffer gaffers gaffes gaffing gaffs gag gaga gagaku gagakus gage gaged
gager gagers gages gagged gagger gaggers gagging gaggle gaggled gaggles gaging
gagman gagmen gags gagster gahnite gaid gaids gaiety gaijin gaily gain gained
gainer gainers gainful gaining gainly gains gainsay gainst gair gairs gait
gaited gaiter gaiters gaiting gaits gajo gajos gal gala galabea galabia galage
galages galago galagos galah galahs galanga galant galas galatea galax galaxes
galaxy gale galea galeas galeate galee galena galenas galenic gales galette
galilee galiot galiots galipot gall gallant gallate galled gallein galleon
gallery gallet galleta gallets galley galleys gallfly gallic gallied gallies
galling galliot gallium gallize gallnut gallon gallons galloon galloot gallop
gallops gallous gallow gallows galls gallus gally galoche galoot galoots galop
galoped galops galore galores galosh gals galumph galut galuth galuths galuts
galyac galyacs galyak galyaks gam gama gamas gamash gamay gamays gamb gamba
gambade gambado gambas gambe gambeer gambes gambet gambets gambia gambias
gambier gambir gambirs gambist gambit gambits gamble gambled gambler gambles
gambo gamboge gambol gambols gambos gambrel gambs game gamebag gamed gamelan
gamely gamer gamers games gamest gamesy gametal gamete gametes gametic gamey
gamgee gamic gamier gamiest gamily gamin gamine gamines gaming gamings gamins
gamma gammas gamme gammed gammer gammers gammes gammier gamming gammon gammons
gammy gamone gamp gampish gamps gams gamut gamuts gamy gan ganache ganch
ganched ganches gander ganders gane ganef ganefs ganev ganevs gang ganged
ganger gangers ganging gangle gangled gangles ganglia gangly gangrel gangs
gangsaw gangsta gangue gangues gangway ganja ganjah ganjahs ganjas gannet
gannets ganof ganofs ganoid ganoids ganoin ganoine gansey ganseys gant ganted
ganting gantlet gantry gants gap gape gaped gaper gapers gapes gaping gapings
gapless gaposis gapped gappier gapping gappy gaps gapy gar garage garaged
garages garb garbage garbagy garbe garbed garbes garbing garble garbled
garbler garbles garbo garboil garbos garbs garbure garda gardai gardant garden
gardens gare garfish garget gargets gargety gargle gargled gargler gargles
garial garials garigue garish garjan garjans garland garlic garlics garment
garner garners garnet garnets garni garnish garote garoted garotes garotte
garpike garran garrans garred garret garrets garring garron garrons garrot
garrote garrots garrya garryas gars garter garters garth garths garuda garudas
garum garvey garveys garvie garvies garvock gas gasahol gasbag gasbags gascon
gascons gaseity gaseous gases gash gashed gasher gashes gashest gashful
gashing gasify gasket gaskets gaskin gasking gaskins gasless gaslit gasman
gasmask gasmen gasohol gasp gasped gasper gaspers gasping gasps gaspy gassed
gasser gassers gasses gassier gassily gassing gassy gast gasted gaster gasters
gasting gastral gastrea gastric gastrin gasts gat gate gateau gateaus gateaux
gated gateleg gateman gatemen gater gaters gates gateway gather gathers gating
gatings gator gators gats gau gauche gaucher gaucho gauchos gaud gaudery
gaudier gaudies gaudily gauds gaudy gaufer gaufers gauffer gauge gauged gauger
gaugers gauges gauging gault gaulter gaults gaum gaumed gauming gaums gaumy
gaun gaunt gaunted gaunter gauntly gauntry gaunts gaup gauped gauper gaupers
gauping gaups gaupus gaur gaurs gaus gauss gausses gauze gauzes gauzier
gauzily gauzy gavage gavages gave gavel gaveled gavels gavial gavials gavot
gavots gavotte gawd gawk gawked gawker gawkers gawkier gawkies gawkily gawking
gawkish gawks gawky gawp gawped gawper gawpers gawping gawps gawpus gawsie
gawsy gay gayal gayals gaydar gaydars gayer gayest gayety gayly gayness gays
gaysome gayyou gaz gazabo gazabos gazal gazals gazania gazar gazars gaze
gazebo gazebos gazed gazeful gazel gazelle gazels gazer gazers gazes gazette
gazing gazon gazons gazoo gazooka gazoos gazump gazumps gazy gds ge geal
gealed gealing geals gean geans gear gearbox geare geared gearing gears geason
geat geats gebel gebels gebur geburs geck gecked gecking gecko geckoes geckos
gecks ged geddit geds gee geebung geechee geed geegaw geegaws geeing geek
geekier geeks geeky geep gees geese geest geests geez geezer geezers geisha
geishas geist geists gel gelable gelada geladas gelant gelants gelate gelated
gelates gelati gelatin gelatis gelato gelatos gelcap geld gelded gelder
gelders gelding gelds gelee gelees gelid gelidly gellant gelled gelling gelly
gels gelt gelts gem gemaric gemel gemels gemfish geminal gemless gemlike gemma
gemmae gemman gemmate gemmed gemmery gemmier gemmily gemming gemmule gemmy
gemot gemote gemotes gemots gems gemsbok gen gena genal genappe genas gender
genders gene geneal genera general generic genes geneses genesis genet genetic
genets genette geneva genevas genial genials genic genie genies genii genip
genipap genips genista genit genital genitor genius genizah genlock genned
gennet gennets genning genoa genoas genoise genom genome genomes genomic
genoms genre genres genro genros gens genseng gent genteel gentes gentian
gentil gentile gentle gentled gentler gentles gently gentoo gentoos gentry
gents genty genu genua genual genuine genus genuses geo geocode geod geodal
geode geodes geodesy geodic geoduck geofact geog geogeny geogony geoid geoidal
geoids geol geology geom geomant georama geordie georgic geos ger gerah gerahs
gerbe gerbera gerbes gerbil gerbile gerbils gere gerent gerents gerenuk germ
germain german germane germans germen germens germier germin germina germing
germins germs germy gertcha gerund gerunds gessed gesses gesso gest gestalt
gestant gestapo gestate geste gestes gestic gests gesture get geta getable
getas getaway getgo getgoes gets getter getters getting getup getups geullah
geum geums gevald gevalt gewgaw gewgaws gey geyan geyser geysers gharial
gharri gharris gharry ghast ghastly ghat ghats ghaut ghauts ghazal ghazals
ghazel ghazels ghazi ghazies ghazis ghee ghees gherao gheraos gherkin ghetto
ghettos ghi ghibli ghiblis ghilgai ghillie ghis ghost ghosted ghostly ghosts
ghosty ghoul ghoulie ghouls ghyll ghylls gi giant giantly giantry giants
giaour giaours giardia gib gibbed gibber gibbers gibbet gibbets gibbing gibbon
gibbons gibbose gibbous gibe gibed gibel gibels giber gibers gibes gibing
giblet giblets gibs gibson gibsons gibus gibuses gid giddap gidday giddied
giddier giddies giddily giddup giddy giddyap giddyup gidgee gidgees gidjee
gidjees gids gie gied gieing gien gies gif gift gifted gifting gifts gig giga
gigabit gigas gigaton gigged gigging giggle giggled giggler giggles giggly
gighe giglet giglets giglot giglots gigman gigmen gigolo gigolos gigot gigots
gigs gigue gigues gila gilas gilbert gild gilded gilden gilder gilders gilding
gilds gilet gilets gilgai gilgais gilgie gilgies gill gilled giller gillers
gillie gillied gillies gilling gillion gillnet gills gilly gilpy gilt giltcup
gilts gimbal gimbals gimble gimel gimels gimlet gimlets gimmal gimmals gimme
gimmer gimmers gimmes gimmick gimmie gimmies gimp gimped gimpier gimping gimps
gimpy gin ging gingal gingall gingals gingeli gingely ginger gingers gingery
gingham gingili gingiva gingko gingkos gingle gingles gink ginkgo ginkgos
ginks ginn ginned ginnel ginnels ginner ginners ginnery ginnier ginning ginny
gins ginseng ginshop ginzo ginzoes ginzos gio giocoso gios gip gipon gipons
gipped gipper gippers gippies gipping gippo gippos gippy gips gipsen gipsens
gipsied gipsies gipsy giraffe girasol gird girded girder girders girding
girdle girdled girdler girdles girds giri giris girkin girkins girl girlie
girlier girlies girlish girls girly girn girned girner girners girnie girnier
girning girns giro giroed giroing giron gironic girons giros girosol girr
girrs girsh girshes girt girted girth girthed girths girting girts gis gisarme
gismo gismos gist gists git gitana gitano gitanos gite gites gits gittern
gittin gitting giust giusto givable give givee givees given givens giver
givers gives giving givings gizmo gizmos gizz gizzard gjetost gju gjus gl
glacial glacier glacis glad gladded gladden gladder gladdie gladdon glade
glades gladeye gladful gladier gladius gladly glads glady glaik glaiket
glaikit glair glaire glaired glaires glairin glairs glairy glaive glaived
glaives glam glammed glamor glamors glamour glams glance glanced glancer
glances gland glandes glands glans glare glareal glared glares glarier glaring
glary glass glassed glassen glasses glassie glassy glaur glaury glaze glazed
glazen glazer glazers glazes glazier glazily glazing glazy gleam gleamed
gleamer gleams gleamy glean gleaned gleaner gleans gleba glebal glebe glebes
glebous gleby gled glede gledes gleds glee gleed gleeds gleeful gleeing gleek
gleeked gleeks gleeman gleemen glees gleet gleeted gleets gleety gleg glegly
glei gleis glen glenoid glens gley gleyed gleying gleys glia gliadin glial
glias glib glibber glibly glidder glide glided glider gliders glides gliding
gliff gliffs glike glim glime glimed glimes gliming glimmer glimpse glims
glint glinted glints glinty glioma gliomas glioses gliosis glisk glisks
glisten glister glitch glitchy glitter glitz glitzed glitzes glitzy gloam
gloams gloat gloated gloater gloats glob global globate globby globe globed
globes globin globing globins globoid globose globous globs globule globy
glochid glogg gloggs gloire glom glomera glommed gloms glomus glonoin gloom
gloomed glooms gloomy gloop glooped gloops gloopy glop glopped gloppy glops
gloria glorias gloried glories glorify glory gloss glossa glossae glossal
glossas glossed glosser glosses glossy glost glosts glottal glottic glottis
glout glouted glouts glove gloved glover glovers gloves gloving glow glowed
glower glowers glowfly glowing glows gloze glozed glozes glozing glt glucan
glucans glucina glucose glue glued glueing gluepot gluer gluers glues gluey
glug glugged glugs gluier gluiest gluily gluing gluish glum glume glumes
glumly glummer glumps glumpy glums glunch gluon gluons glut glute gluteal
glutei gluten glutens glutes gluteus gluts glutted glutton glycan glycans
glycin glycine glycins glycol glycols glycose glycyl glycyls glyph glyphic
glyphs glyptic gm gmelina gnamma gnar gnarl gnarled gnarls gnarly gnarr
gnarred gnarrs gnars gnash gnashed gnasher gnashes gnat gnathal gnathic gnats
gnatty gnaw gnawed gnawer gnawers gnawing gnawn gnaws gneiss gnocchi gnomae
gnome gnomes gnomic gnomish gnomist gnomon gnomons gnoses gnosis gnostic gnu
gnus go goa goad goaded goading goads goaf goafs goal goaled goalie goalies
goaling goals goanna goannas goas goat goatee goateed goatees goatish goats
goaty gob goban gobang gobangs gobans gobbed gobbet gobbets gobbi gobbing
gobble gobbled gobbler gobbles gobbo gobies gobiid gobioid goblet goblets
goblin goblins gobo goboes gobonee gobony gobos gobs goburra goby gocart god
goddam goddamn goddams godded goddess godding godet godetia godets godhead
godhood godless godlier godlike godlily godling godly godown godowns godroon
gods godsend godship godslot godson godsons godward godwit godwits goel goels
goer goers goes goetic goety gofer gofers goff goffed goffer goffers goffing
goffs goggle goggled goggler goggles goggly goglet goglets gogo gogos goidel
going goings goiter goiters goitre goitred goitres gold goldarn goldbug golden
golder goldest goldeye goldish golds goldurn goldy golem golems golf golfed
golfer golfers golfing golfs goliard goliath golland gollies gollop gollops
golly golosh goloshe golp golpe golpes golps gomasio gombeen gombo gombos
gombro gombros gomer gomeral gomerel gomeril gomers gomoku gompa gompas gomuti
gomutis gomuto gomutos gonad gonadal gonadic gonads gondola gone gonef gonefs
goner goners gong gonged gonging gongs gonia gonidia gonidic gonif goniff
goniffs gonifs gonion gonions gonium gonk gonked gonking gonks gonna gonof
gonofs gonoph gonophs gonys gonzo goo goober goobers good goodby goodbye
goodbys goodie goodies goodish goodly goodman goodmen goods goody gooey goof
goofed goofier goofily goofing goofs goofy goog google googled googles googly
googol googols googs gooier gooiest gook gooks gooky gool gooley gooleys
goolie goolies gools gooly goombah goombay goon goonda goondas gooney gooneys
goonie goonier goonies goonily goons goony goop goopier goops goopy goor
gooral goorals gooroo gooroos goos goose goosed goosery gooses goosey gooseys
goosier goosies goosing goosy gopak gopaks gopher gophers gopik gopura gopuram
gopuras gor goral gorals goramy gorcock gorcrow gore gored gores gorge gorged
gorger gorgers gorges gorget gorgets gorgia gorgias gorging gorgio gorgios
gorgon gorgons gorhen gorhens gorier goriest gorilla gorily goring gorings
gork gorks gorm gormand gormed gorming gorms gorp gorps gorse gorsedd gorses
gorsier gorsoon gorsy gory gos gosh goshawk goshes gosht goslet goslets
gosling gospel gospels gosport gossan gossans gossip gossips gossipy gossoon
got gotcha gotchas goth gothic gothics goths gotta gotten gouache gouge gouged
gouger gougers gouges gouging goujon goujons goulash goup gourami gourd gourde
gourdes gourds gourdy gourmet gousty gout goutfly goutier goutily gouts goutte
gouttes gouty gov govern governs govs govt gowan gowaned gowans gowany gowd
gowds gowk gowks gowl gowls gown gownboy gowned gowning gownman gownmen gowns
gowpen gowpens gox goxes goy goyim goyisch goyish goys gozzan gozzans gr graal
graals grab grabbed grabber grabble grabby graben grabens grabs grace graced
graces gracile gracing grackle grad gradate grade graded gradely grader
graders grades gradin gradine grading gradini gradino gradins grads gradual
gradus graft grafted grafter grafts graham grahams grail grails grain graine
grained grainer grains grainy graip graips grakle grakles gram grama gramary
gramas gramash grame gramma grammar grammas grammy gramp grampa grampas gramps
grampus grams gran grana granary grand grandad grandam grande grandee grander
grandly grandma grandpa grands grange granger granges granita granite grannam
grannie granny granola grans grant granted grantee granter grantor grants
granule granum grape graped grapery grapes grapey graph graphed graphic graphs
grapier graping graplin grapnel grappa grappas grapple grapy grasp grasped
grasper grasps grass grassed grasser grasses grassy grat grate grated grater
graters grates gratify gratin grating gratins gratis graunch graupel grav
grave graved gravel gravels gravely graven graver gravers graves gravest
gravid gravida gravies graving gravity gravlax gravs gravure gravy gray grayed
grayer grayest grayfly grayhen graying grayish graylag grayly grayout grays
graysby graze grazed grazer grazers grazes grazier grazing grease greased
greaser greases greasy great greaten greater greatly greats greave greaved
greaves grebe grebes grece greces grecize grecque gree greeces greed greeds
greedy greeing greek green greened greener greenie greenly greens greenth
greeny grees greese greeses greet greeted greeter greets gregale grego gregory
gregos greige greiges greisen gremial gremlin gremmie gremmy grenade grep
grepped greps grese greses greve greves grew grex grexes grey greyed greyer
greyest greyhen greying greyish greylag greyly greys gribble grice gricer
gricers grices gricing grid gridded gridder griddle gride grided grides
griding grids griece grieced grieces grief griefs griesy grieve grieved
griever grieves griff griffe griffes griffin griffon griffs grift grifted
grifter grifts grig grigged grigri grigris grigs grike grikes grill grille
grilled griller grilles grills grilse grilses grim grimace grime grimed grimes
grimier grimily griming grimly grimmer grimy grin grinch grind grinded grinder
grinds gringa gringas gringo gringos grinned grinner grinnie grins griot
griots grip gripe griped griper gripers gripes gripey gripier griping gripman
gripmen grippe gripped gripper grippes gripple grippy grips gript gripy gris
griskin grisled grisly grison grisons grist grister gristle gristly grists
grisy grit grith griths grits gritted gritter gritty grivet grivets grize
grizes grizzle grizzly gro groan groaned groaner groans groat groats grocer
grocers grocery grockle grodier grody grog grogged groggy grogram grogs groin
groined groins grok grokked groks groma gromas gromet gromets grommet groof
groofs grooly groom groomed groomer grooms groove grooved groover grooves
groovy grope groped groper gropers gropes groping groser grosers groset
grosets gross grossed grosser grosses grossly grosz grosze groszy grot grots
grotto grottos grotty grouch grouchy grouf groufs grough groughs ground
grounds group grouped grouper groupie groups groupy grouse groused grouser
grouses grout grouted grouter grouts grouty grove groved grovel grovels groves
grovet grovets grow grower growers growing growl growled growler growls growly
grown grownup grows growth growths growthy grub grubbed grubber grubby grubs
grudge grudged grudger grudges grue grued grueing gruel grueled grueler gruels
grues gruff gruffed gruffer gruffly gruffs gruffy grufted grugru grugrus grum
grumble grumbly grume grumes grumly grummer grummet grumose grumous grump
grumped grumphy grumps grumpy grunge grunges grungy grunion grunt grunted
grunter gruntle grunts grushie grutch grutten gruyere gryke grykes gryphon
grysbok grysie gs gt gtd gu guacin guaco guacos guaiac guaiacs guan guana
guanaco guanas guanase guanay guanays guango guangos guanin guanine guanins
guano guanos guans guar guarani guard guarded guardee guarder guards guarish
guars guava guavas guayule gub gubbah gubbahs gubbins gubs guck gucks gucky
guddle guddled guddles gude gudes gudgeon gue guenon guenons guerdon guereza
gues guess guessed guesser guesses guest guested guests guff guffaw guffaws
guffie guffies guffs guga gugas guggle guggled guggles guglet guglets guib
guichet guid guidage guide guided guider guiders guides guiding guidon guidons
guids guild guilder guildry guilds guile guiled guiler guiles guiling guilt
guilts guilty guimp guimpe guimped guimpes guimps guinea guineas guipure guiro
guiros guisard guise guised guises guising guitar guitars guizer guizers gul
gula gulag gulags gular gulas gulch gulches gulden guldens gule gules gulf
gulfed gulfier gulfing gulfs gulfy gull gulled guller gullers gullery gullet
gullets gulley gullied gullies gulling gullish gulls gully gulp gulped gulper
gulpers gulph gulphs gulpier gulping gulps gulpy guls guly gum gumball gumbo
gumboil gumboot gumbos gumdrop gumless gumlike gumline gumma gummas gummata
gummed gummer gummers gummier gummily gumming gummite gummose gummous gummy
gumnut gumnuts gump gumped gumping gumps gums gumshoe gumtree gumweed gumwood
gun gunboat gunda gundas gundeck gundies gundog gundogs gundy gunfire gunge
gunges gungy gunite gunites gunk gunkier gunks gunky gunless gunlock gunman
gunmen gunnage gunned gunnel gunnels gunnen gunner gunnera gunners gunnery
gunnies gunning gunny gunplay gunport gunroom guns gunsel gunsels gunship
gunshot gunter gunters gunwale gunyah gup guppies guppy gups gur gurami
guramis gurge gurged gurges gurging gurgle gurgled gurgles gurglet gurjun
gurjuns gurlet gurlets gurn gurnard gurned gurnet gurnets gurney gurneys
gurning gurns gurrah gurries gurry gursh gurshes guru gurudom guruism gurus
gus gusano gusanos gush gushed gusher gushers gushes gushier gushily gushing
gushy gusla guslar guslars guslas gusle gusles gusli guslis gusset gussets
gussie gussied gussies gussy gust gusted gustful gustier gustily gusting gusto
gustoes gusts gusty gut gutful gutless gutlike gutrot guts gutsed gutser
gutsers gutsful gutsier gutsily gutsing gutsy gutta guttas guttate gutte
gutted gutter gutters guttery guttier gutties gutting guttle guttled guttler
guttles gutty gutzer gutzers guv guvnor guvnors guvs guy guyed guying guyline
guyot guyots guyrope guys guywire guzzle guzzled guzzler guzzles gweduc
gweduck gweducs gwine gwiniad gwyniad gyal gyals gybe gybed gybes gybing gym
gymbal gymbals gymmal gymmals gymnast gymnic gymp gymped gymping gymps gyms
gymslip gyne gynecia gynecic gyny gyoza gyozas gyp gyplure gypped gypper
gyppers gypping gyppo gyppos gyps gypsied gypsies gypster gypsum gypsums gypsy
gyral gyrally gyrant gyrase gyrases gyrate gyrated gyrates gyrator gyre gyred
gyrene gyrenes gyres gyri gyring gyro gyrocar gyron gyronny gyrons gyros
gyrose gyrous gyrus gyruses gyte gytes gytrash gyttja gyttjas gyve gyved gyves
gyving hacking hacklog hading haeing hafting hag hagadic hagbolt hagborn
hagbush hagbut hagbuts hagden hagdens hagdon hagdons hagdown hagfish haggada
haggard hagged hagging haggis haggish haggle haggled haggler haggles haglet
haglets haglike hagride hagrode hags hagseed hagweed hailing hairing haling
halling halogen haloing halting halving hamburg hamming handbag handgun
handing hang hangar hangars hangdog hanged hanger hangers hanging hangman
hangmen hangout hangs hangtag hangul hangup hangups hanking hanting happing
hardbag haring harking harming harping hashing hashtag hasping hasting hating
hatpeg hatpegs hatting hauding haugh haughs haught haughty haulage hauling
hausing having havings hawing hawking hawsing haying hayings haylage hazing
hazings headage heading healing heaping hearing heating heaving hedge hedged
hedger hedgers hedges hedgier hedging hedgy heeding heeling heezing hefting
hegari hegaris hegemon hegira hegiras hegumen heigh heighs height heighth
heights heiling heiring helling helming helping helving hemagog hemming henge
henges henning henting herbage herding herling herring heugh heughs hewgh
hewing hewings hexagon hexing hexings heying hg hgt hgwy hidage hidages
hidalga hidalgo hiding hidings hidling hieing higgle higgled higgler higgles
high highboy higher highers highest highhat highish highlow highly highman
highmen highs hight highted highth highths hightop hights highway hiking
hilding hilling hilting hindgut hindleg hing hinge hinged hinger hingers
hinges hinging hings hinting hipping hirage hireage hiring hirings hissing
histing hitting hiving hoagie hoagies hoagy hoaxing hobbing hoboing hocking
hoeing hog hogan hogans hogback hogen hogfish hogg hogged hogger hoggers
hoggery hogget hoggets hoggin hogging hoggins hoggish hoggs hoghood hoglike
hogmane hognose hognut hognuts hogpen hogs hogskin hogtie hogtied hogties
hogward hogwash hogweed hoiking hoising hoking holding holing holings holking
homage homaged homager homages homburg homing homings homolog hong hongi
hongied hongies hongs honing honking hooding hoofing hooking hooping hoosgow
hooting hopdog hopdogs hoping hopping hording hornbug horning horsing hosing
hostage hosting hotdog hotdogs hotting hough houghed houghs housing houting
howking howling hoying huffing hug huge hugely hugeous huger hugest hugged
hugger huggers hugging hugs hugy hulaing hulking hulling humbug humbugs
humfing humming humogen humping hung hunger hungers hungry hunting hupping
hurling hurting hushing husking hutting hygeist hygiene hying hyleg hylegs
hymning hyping hypogea hypoing iceberg icing icings idling igad igads igg
igged igging iggs igloo igloos iglu iglus ign ignaro ignaros ignatia igneous
ignify ignite ignited igniter ignites ignitor ignoble ignobly ignore ignored
ignorer ignores iguana iguanas iguanid illegal illogic image imaged imager
imagers imagery images imagine imaging imagism imagist imago imagoes imagos
imbuing immerge imping impinge impings impregn impugn impugns inbeing inbring
incage incaged incages inching incing incog incogs indigen indign indigo
indigos induing indulge infight ingan ingans ingate ingates ingest ingesta
ingests ingine ingle ingles inglobe ingo ingoes ingoing ingot ingoted ingots
ingraft ingrain ingram ingrate ingress ingross ingroup ingrown ingrum ingulf
ingulfs inking inkling inlying innage innages inning innings inorg insight
insigne inswing intagli integer inuring inveigh ionogen iring irising irking
ironing irreg isagoge isling isogamy isogeny isogon isogone isogons isogony
isogram isogriv isolog isologs issuing itching iteming jabbing jacking jackleg
jading jaeger jaegers jag jagg jaggary jagged jagger jaggers jaggery jaggier
jaggies jagging jaggs jaggy jaghir jaghire jaghirs jagir jagirs jagless jagra
jagras jags jaguar jaguars jailing jambing jamming jangle jangled jangler
jangles jangly japing jargon jargons jargony jargoon jarring jauking jauping
jawing jawings jaygee jaygees jazzing jeeing jeeping jeering jeffing jelling
jerking jessing jesting jetlag jetlags jetting jewing jg jibbing jibing jig
jigaboo jigajig jigajog jigged jigger jiggers jiggier jigging jiggish jiggle
jiggled jiggler jiggles jiggly jiggy jigjig jiglike jigot jigots jigs jigsaw
jigsawn jigsaws jilgie jilgies jilting jingal jingall jingals jingko jingle
jingled jingler jingles jinglet jingly jingo jingoes jinking jinxing jirga
jirgas jiving jobbing jobing jocking jog jogged jogger joggers jogging joggle
joggled joggler joggles jogs jogtrot joining joking joling jolling jolting
jooking joshing jotting jougs jouking jowing joying judge judged judger
judgers judges judging judogi judogis jug juga jugal jugals jugate jugful
jugfuls jugged jugging juggins juggle juggled juggler juggles jughead juglet
juglets jugs jugsful jugula jugular jugulum jugum jugums juicing juking
jumping jungle jungled jungles jungli jungly junking jurying justing jutting
kago kagool kagools kagos kagoul kagoule kagouls kagu kagus kalong kalongs
kampong kang kanga kangas kangha kanghas kangs kanting karting katorga kawing
kayoing kecking kedge kedged kedger kedgers kedges kedging keeking keelage
keeling keening keeping keg kegeler kegged kegging kegler keglers kegling kegs
kelping kemping kenning kenting kepping kerfing kerning kerogen kerving
kerygma keying keyring kg kgotla kgotlas khanga khangas kiang kiangs kiaugh
kiaughs kicking kidding kidling kilerg kilergs killing kilning kilting king
kingcup kingdom kinged kinging kinglet kingly kingpin kings kinking kippage
kipping kirghiz kirning kissing kisting kitbag kitbags kitenge kithing kiting
kitling kitting klang klangs kleagle klong klongs kludge kludged kludges
kludgy kluge kluged kluges kluging knag knaggy knags kneeing knifing knight
knights kniving knowing kobang kobangs koftgar konking kooking krang krangs
kreng krengs krising kugel kugels kurgan kurgans kyang kyangs kything laager
laagers lacing lacings lacking lading ladings ladling ladybug lag lagan lagans
lagena lagend lagends lager lagered lagers laggard lagged laggen laggens
lagger laggers laggin lagging laggins lagoon lagoons lags laguna lagunas
lagune lagunes laigh laighs laiking lairage lairing laking lakings lalang
lalangs lalling lambing lamiger laming lamming lamping lancing landing lang
langaha langley langrel langue langued langues languet languid languor langur
langurs lanugo lanugos laogai laogais lapdog lapdogs lappage lapping lapsang
lapsing lapwing larding large largely largen largens larger larges largess
largest largish largo largos larking larning lasagna lasagne lashing lasing
lastage lasting lathing latigo latigos lauding laugh laughed laugher laughs
laughy lavage lavages laving lawing lawings laying layings lazing lazying
leading leafage leafing league leagued leaguer leagues leakage leaking leaming
leaning leaping leasing leaving leching ledge ledger ledgers ledges ledgier
ledgy leeping leering leg legacy legal legally legals legate legated legatee
legates legato legator legatos legend legends leger legers leges legge legged
legger leggers leggier leggin legging leggins leggy leghorn legible legibly
legion legions legist legists legit legitim legits leglen leglens legless
leglet leglets leglike legman legmen legong legongs legpull legroom legs
legume legumes legumin legwear legwork leiger leiring lekking leming lemming
lending leng lenger lengest length lengths lengthy lensing lentigo lepping
lering letting levying lexicog lg lgth liang liangs libbing licking lidding
liege lieger lieges lifting lig ligan ligand ligands ligans ligase ligases
ligate ligated ligates liger ligers ligged ligger liggers ligging light
lighted lighten lighter lightly lights ligne lignes lignify lignin lignins
lignite lignose lignum ligroin ligs ligula ligular ligulas ligule ligules
ligure ligures liking likings lilting limbing liming limings limning limping
linage linages lineage ling linga lingam lingams lingas lingcod lingel lingels
linger lingers lingier lingo lingoes lingos lingot lingots lings lingua
linguae lingual linguas lingula lingy lining linings linkage linking linsang
linting lipping lirking lisping listing liturgy living livings loading loafing
loaming loaning loaving lobbing lobing lobings lockage locking locoing lodge
lodged lodger lodgers lodges lodging lofting log logan logania logans logbook
logchip loge loges loggat loggats logged logger loggers loggets loggia loggias
loggie loggier logging loggish loggy loghead logia logic logical logics logie
logier logiest logily login logins logion logions logjam logjams logline
loglog loglogs logman logo logoff logoffs logoi logon logons logos logout
logouts logroll logs logway logways logwood logy loiding lolling lolog lologs
long longa longan longans longas longbow longe longed longer longers longes
longest longies longing longish longleg longly longrun longs longyi longyis
looing looking looming looning looping loosing looting loping lopping lording
lorgnon loring lorings losing losings lotting lough loughs lounge lounged
lounger lounges loungy louping louring lousing louting lovage lovages lovebug
loving lovings lowing lowings lowping lowsing loxing loxygen lozenge lozengy
lubing lucigen lucking luffing lug luge luged lugeing luger lugers luges
luggage lugged lugger luggers luggie luggies lugging lughole luging lugings
lugs lugsail lugworm lulling lumbago lumbang lumping lung lungan lungans lunge
lunged lungee lungees lunger lungers lunges lungful lungi lungie lungies
lunging lungis lungs lungyi lungyis lunting lurgy luring lurking lushing
lusting luting lutings lying lyingly lyings lysing lysogen maaing macing
madding madge madges madling mag magalog mage magenta mages magg magged maggid
magging maggot maggots maggoty maggs magi magian magians magic magical magics
magilp magilps maglev maglevs magma magmas magmata magnate magnes magnet
magneto magnets magnify magnon magnons magnox magnum magnums magot magots
magpie magpies mags magsman magsmen maguey magueys magus mahjong mahuang
maiding maiger maigres mailbag mailing maiming majagua making makings malanga
malign maligns malling malmag malmags malting manage managed manager manages
mang manga mangaby mangal mangals mangas mange manged mangel mangels manger
mangers manges mangey mangier mangily manging mangle mangled mangler mangles
mango mangoes mangold mangos mangs mangy manning mapping marengo marg margay
margays marge margent marges margin margins margosa margs marking marling
marring marting mashing masing maskeg maskegs masking massage massing masting
mating matings matting mauger maulgre mauling maungy mawing maxing maying
mayings mazing meager mealing meaning measing medigap meering meeting meg mega
megabar megabit megafog megahit megapod megara megarad megaron megass megasse
megaton megilla megilp megilph megilps megohm megohms megrim megrims megs
meining melange melding melling meltage melting menage menages mendigo mending
meng menge menged menges menging mengs mening mensing meouing meowing merge
merged mergee mergees merger mergers merges merging mering merling meshing
meshuga message messing metage metages meting meusing mewing mewling mfg mg
mganga mgangas mgr miching midge midges midget midgets midgut midguts midleg
midlegs miffing mig migg miggle miggles miggs might mights mighty mignon
mignons migrant migrate migs miking milage milages milchig milding mileage
milking millage milling milting miming mincing minding ming minge minged
mingier mingily minging mingle mingled mingler mingles mings mingy mining
minings mintage minting mirage mirages miring mirving misgave misgive misgo
misgoes misgone misgrew misgrow mispage missing misting mitogen mixing moaning
moating mobbing mockage mocking modding moeing mog moggan moggans mogged
moggie mogging moggy mogs mogul moguled moguls moiling molding molting mong
monger mongers mongery mongo mongoe mongoes mongol mongols mongos mongrel
mongs mongst monolog montage mooing mooning mooping moorage mooring moorlog
mooting moping mopping morgan morgans morgay morgays morgen morgens morgue
morgues morling morning morwong moshing mosing mossing mought mouing moulage
mouping mousing moving mowing mowings mozing mpg mridang mtg mtge mucigen
mucking mudbug mudbugs mudding mudge mudged mudger mudgers mudges mudging
muffing mug mugful mugfuls mugg muggar muggars mugged muggee muggees mugger
muggers muggier muggily mugging muggins muggish muggle muggles muggs muggur
muggurs muggy mugs mugshot mugwort mugwump mulga mulgas muling mulling mumming
mumping mung munged munging mungo mungoes mungos mungs munting murage murages
murgeon muring musang musangs mushing musing musings muskeg muskegs musking
mussing mustang musting mutagen muting muxing myalgia myalgic mygale mygales
myogen myogram myology myringa mzungu mzungus nabbing naffing nag naga nagana
naganas nagapie nagari nagas nagged nagger naggers naggier nagging naggy
nagmaal nagor nagors nags nagual nagware nailing nametag naming namings
napping narcing narding nargile narking nashgab naught naughts naughty navig
nealing neaping nearing nebbing necking needing neesing neezing neg negate
negated negater negates negaton negator neglect neglig negligs negro negroid
negroni negs negus neguses neigh neighed neighs neogene neology nerving
nesting netting newing newsing ngaio ngaios ngana ngwee niagara nibbing
niching nicking nidget nidgets niding nigella nigga niggard niggas niggaz
nigger niggers niggery niggle niggled niggler niggles niggly nigh nighed
nigher nighest nighing nighly nighs night nighted nightie nightly nights
nighty nigrify nihonga nilgai nilgais nilgau nilgaus nilghai nilghau nilling
nimming nipping nirling nithing nixing nocking nodding nog nogaku nogg nogged
noggin nogging noggins noggs nogs noising nonage nonaged nonages nonagon
nondrug nonego nonegos nong nongame nongay nongays nongs noodge noodged
noodges noology nooning noosing norming nosebag nosegay noshing nosing nosings
nothing noting nougat nougats nought noughts nudge nudged nudger nudgers
nudges nudging nugae nuggar nuggars nugget nuggets nuggety nuking nulling
numbing nuraghe nuraghi nurhag nurhags nurling nursing nutgall nutmeg nutmegs
nutting nylghai nylghau oakling oarage oarages oaring obang obangs obeying
obiing oblige obliged obligee obliger obliges obligor oblong oblongs obsign
obsigns oceanog ochring octagon oddlegs offing offings oflag oflags ogam
ogamic ogams ogdoad ogdoads ogee ogeed ogees oggin ogham oghamic oghams ogival
ogive ogives ogle ogled ogler oglers ogles ogling oglings ogmic ogonek ogoneks
ogre ogreish ogreism ogres ogress ogrish ogrism ogrisms ohing ohmage ohmages
oiling oilrig oinking ointing okaying oligist olingo olingos ologies ologist
ology omega omegas omening onager onagers onagri oncogen onding ondings
ongoing onning onsight onstage oogamy oogeny oogonia oohing oologic oology
oolong oolongs oozing opening oping opining oppugn oppugns opting orang orange
oranges orangey orangs orangy orating orbing oregano org organ organa organdy
organic organon organs organum organza orgasm orgasms orgeat orgeats orgia
orgiac orgiast orgic orgies orgone orgones orgue orgy orig origami origan
origane origans origin origins orogen orogeny orology otalgia otalgic otalgy
otology ouching ought oughted oughts ouguiya oulong oulongs ousting outage
outages outbeg outbegs outbrag outdrag outedge outgain outgas outgate outgave
outgaze outgive outglow outgnaw outgo outgoer outgoes outgone outgrew outgrin
outgrow outgun outguns outgush outing outings outrage outrang outrig outrigs
outring outrung outsang outsing outsung outwing ouvrage ovating overage
overbig overdog overget overgo overgot overing owing owling owning oxgang
oxgangs oxygen oxygens pacing package packing padang padangs padding padnag
padnags pagan pagans page pageant pageboy paged pageful pager pagers pages
paginal paging pagings pagod pagoda pagodas pagods pagri pagris pagurid paigle
paigles paiking paining pairing paktong palagi palagis paling palings palling
palming palping pang panga pangamy pangas panged pangen pangene pangens
panging pangram pangs pannage panning panting papping parage parages paragon
parang parangs parerga pargana parge parged parges parget pargets parging
pargo pargos paring parings parking parling parping parring parsing parting
pashing passage passing pasting patagia patting paughty pausing pavage pavages
paving pavings pawing pawnage pawning paying payings paysage peacing peag
peage peages peags peaking pealing peaning peasing peatbog peazing peching
pecking pedagog peeing peeking peeling peenge peenged peenges peening peeping
peerage peering peeving peg pegasus pegbox pegged peggies pegging peggy pegh
peghed peghing peghs pegleg pegless peglike pegs peining peizing pelage
pelages pelagic pelting penang penangs pending peng pengo pengos penguin
pening penning peonage pepping pergola perigee perigon periwig perking perming
petrog petting peysing pfenig pfenigs pfennig pg phage phages phasing phizog
phizogs phlegm phlegms phlegmy phoning photog photogs pibgorn picking picong
picongs pidgeon pidgin pidgins piecing pieing pierage pierogi pig pigboat
pigeon pigeons pigfeed pigfish pigged piggery piggie piggier piggies piggin
pigging piggins piggish piggy pigherd pight pightle pights piglet piglets
piglike pigling pigman pigmean pigmeat pigment pigmies pigmoid pigmy pignoli
pignora pignus pignut pignuts pigout pigouts pigpen pigpens pigs pigskin
pigsney pigsty pigtail pigwash pigweed piing piking pilgrim piling pilings
pillage pilling pimping pinang pinangs ping pinged pinger pingers pinging
pingle pingled pingler pingles pingo pingoes pingos pings pinguid pinguin
pining pinking pinning pipage pipages pipeage piping pipings pipping piquing
piragua pirog pirogen piroghi pirogi pirogue pishing pishoge pissing pitanga
pithing pitting pitying pixing pkg placing plagal plage plages plagium plague
plagued plaguer plagues plaguey plaguy planing plating playing pleaing pledge
pledged pledgee pledger pledges pledget pledgor pleugh pleughs plight plights
pling plings plodge plodged plodges plough ploughs plowing ploying plug
plugged plugger plugin plugins plugola plugs plumage pluming plunge plunged
plunger plunges plusage plusing plying pocking podagra podding podge podges
podgier podgily podgy pogey pogeys pogge pogges pogies pogo pogoed pogoing
pogonia pogonip pogos pogrom pogroms pogy poising poking poling polings
polking polling polting polygam polygon poncing pondage ponding pong ponga
ponged pongee pongees pongid pongids ponging pongo pongoes pongos pongs pongy
pontage ponying poogye poogyee poogyes poohing pooing pooking pooling pooping
pooting popgun popguns popping porge porged porges porgie porgies porging
porgy poring porking porrigo portage porting poshing posing posings postage
postbag posting potage potager potages potgun poting pottage potting pouking
pouring pouting poxing prang pranged prangs prating praying preaged preeing
pregame prepreg presage presong preying pricing priding prig prigged prigger
prigs primage priming prisage prizing probang probing prodigy prodrug prog
progeny progged progger program progs progun proking proleg prolegs prolog
prologs prolong prong pronged prongs prosing proving pruning prurigo prying
pryings prysing ptg pubbing pucking pudding pudge pudges pudgier pudgily pudgy
puering puffing pug pugaree pugdog pugged puggery puggier puggies pugging
puggish puggle puggled puggles puggree puggry puggy pugh pughs pugil pugils
pugmark pugmill pugree pugrees pugs puking puling pulings pulling pulping
pulsing pumping pung punga pungent pungle pungled pungles pungs pungy punning
punting pupping purge purged purger purgers purges purging puring purling
purring pursing pushing putlog putlogs putting putzing pwning pyeing pygal
pygals pygarg pygargs pygidia pygmean pygmies pygmoid pygmy pyning pyrogen
pyxing qigong quag quagga quaggas quaggy quags quahaug quahog quahogs quaigh
quaighs quaking quango quangos quayage queuing quiring quiting quohog quohogs
quoting racing racings racking radding rafting rag raga ragas ragbag ragbags
ragbolt rage raged ragee ragees rageful rager ragers rages ragfish ragg ragga
raggas ragged raggedy raggee raggees raggery raggies ragging raggle raggled
raggles raggs raggy ragi raging ragini raginis ragis raglan raglans ragman
ragmen ragout ragouts rags ragtag ragtags ragtime ragtop ragtops raguled
raguly ragweed ragwork ragworm ragwort rahing raiding railing raining raising
raiting raking rakings ramage ramages ramming rampage ramping rancing randing
rang range ranged ranger rangers ranges rangier ranging rangoli rangy ranking
ranting raping rapping raring rasing rasping ratbag ratbags rating ratings
ratling ratting raught raunge ravage ravaged ravager ravages raving ravings
rawing rawings raxing raying razing razzing reading reagent reagin reagins
realgar realign reaming reaping reargue rearing reaving rebadge rebegan
rebegin rebegun recking redbug redbugs redding reding redleg redlegs redoing
redrag redwing reeding reefing reeking reeling reeving reffing refight reflag
reflags reforge refuge refuged refugee refuges refugia reg regain regains
regal regale regaled regaler regales regalia regally regals regar regard
regards regatta regauge regave regear regears regence regency regent regents
reges regest regex regexp regexps reggae reggaes reggo reggoes regild regilds
regilt regime regimen regimes regina reginae reginal reginas region regions
regius regive regiven regives reglaze reglet reglets regloss reglow reglows
reglue reglued reglues regma regmata regna regnal regnant regnum rego regorge
regosol regrade regraft regrant regrate regrede regreen regreet regress regret
regrets regrew regrind regroom regroup regrow regrown regrows regs regula
regulae regular reguli regulo regulus regur rehang rehangs rehinge rehung
reign reigned reigns reimage reining reiving rejig rejigs rejudge relight
relying remerge remiges remuage renague rending renege reneged reneger reneges
renegue renga rengas renig renigs renting renying reorg reorged reorgs repeg
repegs repping repugn repugns rerig rerigs resight resign resigns restage
resting resurge retag retags retting retying reurge reurged reurges reusing
revenge revving revying reweigh rhyming ribbing ribcage ricing ricking ridding
ridge ridged ridgel ridgels ridger ridgers ridges ridgier ridgil ridgils
ridging ridgy riding ridings rieving riffing rifling rifting rig rigg riggald
rigged rigger riggers rigging riggish riggs right righted righten righter
rightly righto rightos rights righty rigid rigidly riglin rigling riglins
rigodon rigol rigoll rigolls rigols rigor rigors rigout rigouts rigs riling
rilling riming rimming rinding ring ringbit ringed ringent ringer ringers
ringgit ringing ringlet ringman ringmen rings ringtaw ringway rinking rinning
rinsing rioting riping ripping rising risings risking risping ritting rivage
rivages riving roadhog roading roaming roaring robbing robing robings rocking
rodding roding rodings roger rogered rogers rogue rogued roguery rogues
roguing roguish roguy roiling roking rolag rolags rolfing rolling romping rong
roofing rooking rooming rooping roosing rootage rooting roping ropings rosing
rotgut rotguts roting rotting rouge rouged rouges rough roughed roughen
rougher roughie roughly roughs rought roughy rouging rouping rousing routing
roving rovings rowing rowings rubbing rubigo rubigos rubying ruching rucking
rueing ruffing rug ruga rugae rugal rugate rugbies rugby rugged rugger ruggers
rugging ruggown ruggy ruglike rugola rugolas rugosa rugosas rugose rugous
rugrat rugrats rugs ruing ruings ruining ruling rulings rummage rumping rung
rungs running runrig runrigs rushing rusting rutting ryking sabbing sabeing
sabling sabring sackage sacking sacring sag saga sagaman sagamen sagas sagathy
sagbut sagbuts sage sagely sagene sagenes sager sages sagest saggar saggard
saggars sagged sagger saggers saggier sagging saggy sagier sagiest sagitta
sago sagoin sagoins sagos sagouin sags saguaro saguin saguins sagum sagy saiga
saigas sailing saining sairing saligot salting salvage salving sandbag sandhog
sanding sang sanga sangar sangars sangas sanger sangers sangh sanghs sangoma
sangria saning sapego sapling sapping sapsago sarangi sarge sarges sargo
sargos sargus sarking sarong sarongs sarring sashing sassing satang satangs
sating saucing sauger saugers saugh saughs saughy sausage sauting savage
savaged savager savages saving savings sawing sawings sawlog sawlogs saying
sayings scag scagged scaglia scags scalage scaling scaping scaring scavage
scening scog scogged scogs scoping scoring scourge scowing scrag scraggy
scrags scraigh screigh scrog scroggy scrogs scrooge scrouge scrying scug
scugged scugs scumbag scunge scunged scunges scungy scusing scutage sdeign
sdeigne seabag seabags seadog seadogs seagirt seagull seahog sealing seaming
seaning searing seatang seating sedge sedged sedges sedgier sedgy seeding
seeing seeings seeking seeling seeming seepage seeping seg segar segars
segetal seggar seggars seghol seghols segment segni segno segnos sego segol
segols segos segs segue segued segues seguing seiling seining seising seizing
selfing selling selvage semilog sending senega senegas sengi sensing sepmag
septage serang serangs serfage serge serged serger sergers serges serging
sering seringa serpigo serring serving setting sevruga sewage sewages sewing
sewings sexing sexting sgd shading shag shagged shagger shaggy shags shaking
shaming shaping sharing shaugh shaughs shaving shawing shebang shegetz sheugh
sheughs shewing shindig shingle shingly shining shiting shoeing shog shogged
shoggle shoggly shogi shogis shogs shogun shoguns shoogle shoogly shooing
shoring shotgun shough shoughs shoving showghe showing shrug shrugs shtg
shuting shying siamang sibling siccing sicking siding sidings sidling siege
sieged sieger siegers sieges sieging sieving sifting sig siganid sigh sighed
sigher sighers sighful sighing sighs sight sighted sighter sightly sights
sigil sigils sigla sigloi siglos siglum sigma sigmas sigmate sigmoid sign
signage signal signals signary signed signee signees signer signers signet
signets signeur signify signing signior signoff signon signor signora signore
signori signors signory signs silage silaged silages siling silking siloing
silting simorg simorgs simurg simurgh simurgs sinding sing singe singed singer
singers singes singing single singled singles singlet singly sings singult
sinkage sinking sinning siping sipping sirgang siring sirring sisting siting
sitting sixgun sizing sizings skag skags skating skeeing skeg skegg skegger
skeggs skegs skeigh skewgee skewing skiing skiings skiting skiving skreegh
skreigh skug skugged skugs skying skyring sladang slag slagged slaggy slags
slaking slang slanged slanger slangs slangy slating slaving slaying sledge
sledged sledger sledges sleigh sleighs sleight slewing slicing sliding slight
slights sliming sling slinger slings sliping sliving slog slogan slogans
slogged slogger slogs sloping slough sloughs sloughy slowing sludge sludged
sludges sludgy slueing slug slugged slugger slugs sluing slumdog slumgum slung
slusing smaragd smegma smegmas smidge smidgen smidges smidgin smiling smiting
smog smoggy smogs smoking smoodge smooge smooged smooges smoring smudge
smudged smudger smudges smudgy smug smugged smugger smuggle smugly smugs snag
snagged snaggy snags snaking snaring snawing sneeing snig snigged snigger
sniggle sniglet snigs sniping snog snogged snogs snoking snoring snowing
snudge snudged snudges snug snugged snugger snuggle snugly snugs soakage
soaking soaping soaring sobbing socage socager socages soccage socking sodding
sodger sodgers sog soger sogered sogers sogged soggier soggily sogging soggy
sogs soilage soiling solgel soling soloing solving sondage song songful
songman songs sontag sontags soogee soogeed soogees soogie soogied soogies
sooling sooting sopping sorage sorages sorbing sorgho sorghos sorghum sorgo
sorgos soring sorings sorning sorting sossing sotting sough soughed soughs
sought souming souping souring sousing sowfing sowing sowings sowling spacing
spadger spading spaeing spaing spairge spang spanged spangle spangly spangs
spaning sparge sparged sparger sparges sparing spaying spewing spicing spiegel
spignel spigot spigots spiking spiling spinage spiring spiting splodge splodgy
splurge splurgy spoking sponge sponged sponger sponges spongin spongy sporing
sprag sprags sprang sprangs spreagh sprig spriggy spright sprigs spring
springe springs springy sprog sprogs sprong sprug sprugs sprung spuing spuming
spunge spurge spurges spying spyings spyring squeg squegs squidge squidgy stag
stage staged stager stagers stagery stages stagey stagged stagger staggie
staggy stagier stagily staging stags stagy staig staigs staking stalag stalags
staling stang stanged stangs staning staring stating staving stawing staying
stengah stewing stg stge stigma stigmal stigmas stigme stigmes stiling stiming
sting stinged stinger stingo stingos stings stingy stiving stodge stodged
stodger stodges stodgy stogey stogeys stogie stogies stogy stoking stong
stoning stooge stooged stooges stopgap stoping storage storge storing stoving
stowage stowing strag strags strang strange strig striga strigae strigil
strigs string strings stringy strong strung stuggy stung stuping stygian
stying styling subbing subgoal subgum subgums subring subsong sucking sudsing
sueding sugar sugared sugarer sugars sugary suggest sugging sugh sughed
sughing sughs suing suiting sulking sullage summing sundog sundogs sung sungar
sungars sunglow sungod sungods sunning supping surfing surg surge surged
surgent surgeon surger surgers surgery surges surging surgy sussing swag swage
swaged swager swagers swages swagged swagger swaggie swaging swagman swagmen
swags swaling swang swaying swig swigged swigger swigs swing swingby swinge
swinged swinger swinges swingle swings swingy swiping swiving swung syeing
synagog syncing synding synergy syngamy syngas syning syntagm syping syringa
syringe syzygal syzygy tabbing tabling tabuing tacking tag tagetes taggant
tagged taggee taggees tagger taggers tagging taggy taglike tagline tagma
tagmata tagmeme tagrag tagrags tags tagtail taguan taguans taig taiga taigas
taigle taigled taigles taigs tailing taking takings talcing talking tallage
talweg talwegs taming tamings tamping tanager tang tanga tangas tanged tangelo
tangent tanghin tangi tangie tangier tangies tanging tangis tangle tangled
tangler tangles tangly tango tangoed tangor tangors tangos tangram tangs
tangun tanguns tangy tankage tanking tanling tannage tanning taonga taongas
taping tapping targe targed targes target targets targing taring tarring
tarting tashing tasking tasting tathing tatting taught tautaug tauting tautog
tautogs tawing tawings tawsing taxiing taxing taxings taxying teabag teabags
teagle teagled teagles teaing teaming teargas tearing teasing tedding teeing
teeming teenage teering teg tegg teggs tegmen tegmina tegs tegu tegua teguas
tegula tegulae tegular tegumen tegus teleg telega telegas telergy telling
temping temsing tending tenga tenge tenges tensing tentage tentigo tenting
terga tergal tergite tergum terming terning testing teugh teughly tewing
texting thagi thalweg thanage thawing theeing thegn thegnly thegns theming
thenage theolog theurgy thig thigger thigh thighed thighs thigs thing things
thingy tholing thong thonged thongs though thought thouing thrang thrangs
throng throngs through thug thuggee thuggo thuggos thugs ticcing ticking
tiding tidings tidying tieing tiering tiewig tiffing tifting tig tige tiger
tigerly tigers tigery tiges tigged tigging tight tighten tighter tightly
tights tiglon tiglons tigon tigons tigress tigrine tigrish tigroid tigs tiling
tilings tillage tilling tilting timing timings tinding ting tinge tinged
tinges tinging tingle tingled tingler tingles tingly tings tining tinking
tinning tinting tipping tiring tirings tirling tirring tithing titling titting
toazing tocking toeing toerag toerags tog toga togae togaed togas togate
togated togged toggery togging toggle toggled toggler toggles togs togue
togues tohunga toiling toiting toking toling tolings tollage tolling tombing
tomming tong tonga tongas tonged tonger tongers tonging tongman tongmen tongs
tongue tongued tongues tonight toning tonking tonnag tonnage tonnags toolbag
tooling tooming tooting toping topog topping torgoch tosing tossing toting
totting tough toughed toughen tougher toughie toughly toughs toughy touring
tousing touting towage towages towing towings toying toyings tozing tracing
trading tragal tragedy tragi tragic tragics tragule tragus trangam trangle
traping treague treeing trepang triage triaged triages trialog tricing trig
trigamy trigged trigger triglot trigly trigo trigon trigons trigos trigram
trigs triking trilogy tringle trining trog trogged trogon trogons trogs
troking trough troughs trowing trucage trucing trudge trudged trudgen trudger
trudges trueing trug trugs truing trying tryings tsigane tsking tubage tubages
tubbing tubing tubings tucking tufting tug tugboat tugged tugger tuggers
tugging tughra tughrik tugless tugra tugrik tugriks tugs tumping tunding tung
tungs tuning tunings tunnage tunning tupping turfing turgent turgid turgite
turgor turgors turning tushing tusking tutenag tutting twang twanged twanger
twangle twangs twangy twig twigged twiggen twigger twiggy twigloo twigs twinge
twinged twinges twining tyeing tyg tygs tying tyning typing typings tyrings
tything tzigane tzigany ufology ug ugged ugging ugh ughs ugli uglied uglier
uglies ugliest uglify uglily uglis ugly uglying ugs ugsome ullage ullaged
ullages ulling ullings umbrage umphing umping unaged unagile unaging unbag
unbags unbeget unbegot unbegun unbeing uncage uncaged uncages uncling unclog
unclogs undergo undight undoing undug undying uneager unedge unedged unedges
ungag ungags ungain ungated ungear ungears unget ungets ungild ungilds ungilt
ungird ungirds ungirt ungirth unglad unglove unglue unglued unglues ungod
ungodly ungods ungored ungot ungown ungowns ungrown ungual unguard unguent
ungues unguis ungula ungulae ungular unguled ungum ungums ungyve ungyved
ungyves unhang unhangs unhinge unhung unitage uniting unking unkings unpaged
unpeg unpegs unplug unplugs unrig unright unrigs unrough unsight unsling
unslung unsnag unsnags unstung unsung untying unurged unwaged unwrung unyoung
upalong upbring updrag updrags upfling upflung upgang upgangs upgaze upgazed
upgazes upgird upgirds upgirt upgo upgoes upgoing upgone upgrade upgrew upgrow
upgrown upgrows upgush uphang uphangs uphung uplight uplying upping uppings
upright upstage upsurge upswing upswung uptight uptying urge urged urgence
urgency urgent urger urgers urges urging urgings urning urnings urogram
urology urping usage usager usagers usages using vacking vagal vagally vagary
vagi vagile vagina vaginae vaginal vaginas vagitus vagrant vagrom vague vagued
vaguely vaguer vagues vaguest vagus vailing valgoid valgus valsing valuing
valving vamping vang vangs vanning vantage vaping varying vatting vealing
veering veg vega vegan veganic vegans vegas veges vegetal vegete vegged vegges
veggie veggies vegging vegie vegies vegs veiling veining veliger vendage
vending venge venged venger venges venging ventage venting verge verged verger
vergers verges verging verglas verlig verruga versing vertigo verting vestige
vesting vetoing vetting vexing vexings vialing vicing vicugna viduage viewing
vig viga vigas vigia vigias vigil vigils vigor vigoro vigors vigs viking
vikings village vinegar vining vintage vinting virago viragos virga virgas
virgate virge virger virgers virgin virgins virgule viring visage visaged
visages visaing viseing vising vitrage vivaing vogie vogue vogued voguer
voguers vogues voguey voguing voguish voicing voiding volage voling voltage
vooping vorago vorlage voting vouge vouges voulge voulges vowing voyage
voyaged voyager voyages vug vugg vuggier vuggs vuggy vugh vughs vugs vulg
vulgar vulgars vulgate vulgo vulgus vulning vying vyingly wacking wadding
wadge wadges wading wadings waffing waftage wafting wag wage waged wager
wagered wagerer wagers wages wagged wagger waggers waggery wagging waggish
waggle waggled waggler waggles waggly waging wagon wagoned wagoner wagons wags
wagsome wagtail waifing wailing wainage waining wairing waiting waiving waking
wakings waling walking walling wang wangan wangans wangle wangled wangler
wangles wangun wanguns wanigan waning wanings wanking wanning wantage wanting
wapping warding wardog wardogs waring warking warling warming warning warpage
warping warring warthog washing washrag wastage wasting wattage waugh waughed
waughs waught waughts wauking wauling waving wavings wawling waxing waxings
waxwing waygone weaning wearing weaving webbing weblog weblogs webpage wedding
wedge wedged wedges wedgie wedgier wedgies wedging wedgy weeding weeing
weening weeping weeting weftage wefting weigela weigh weighed weigher weighin
weighs weight weights weighty weiring welding welking welling welting wendigo
wending wenge wenges wergeld wergelt wergild westing wetting whaling whang
whangam whanged whangee whangs wheenge wheugh wheughs whewing whig whigged
whigs whiling whinge whinged whinger whinges whingy whining whiting whoring
wicking widegab widgeon widget widgets widgie widgies wifing wig wigan wigans
wigeon wigeons wigged wiggery wiggier wigging wiggle wiggled wiggler wiggles
wiggly wiggy wight wighted wightly wights wigless wiglet wiglets wiglike wigs
wigwag wigwags wigwam wigwams wilding wilga wiling willing wilting wimping
wincing windage windbag windgun windigo winding wing wingbow winged winger
wingers wingier winging winglet wingman wingmen wingnut wings wingtip wingy
wining winking winning wiping wipings wiring wirings wiseguy wishing wising
wisping wissing wisting witgat witgats withing witing witling witting wiving
wodge wodges wog woggish woggle woggles wogs wolfing wolving wonga wongas
wongi wongied wongies woning wonings wonning wonting wooding woofing wooing
wooings wopping wordage wording workbag working worming wotting wowing wrang
wrangle wrangs wriggle wriggly wright wrights wring wringed wringer wrings
writing wrong wronged wronger wrongly wrongs wrought wrung wrying wudding
wulling wyling wysiwyg wyting xylogen yacking yaffing yag yager yagers yagger
yaggers yagi yagis yags yakking yang yangs yanking yapping yardage yardang
yarding yarning yatagan yauping yawing yawling yawning yawping yealing yeaning
yegg yeggman yeggmen yeggs yelling yelming yelping yenning yerding yerking
yessing yeuking yexing ygo ygoe yipping yirding yirking yirring yocking
yodling yoga yogas yogee yogees yogh yoghs yoghurt yogi yogic yogin yogini
yoginis yogins yogis yogism yogisms yogurt yogurts yoking yokings yokking
yomping yorking youking young younger youngly youngs yowing yowling ypight
yucking yug yuga yugas yugs yuking yukking yumping zaftig zag zagged zagging
zags zamang zanying zapping zeroing zesting zeugma zeugmas zig zigan ziganka
zigans zigged zigging zigs zigzag zigzags zincing zing zingani zingano zingara
zingare zingari zingaro zinged zingel zingels zinger zingers zingier zinging
zings zingy zinking zipping zizzing zoftig zoning zonings zonking zoogamy
zoogeny zooglea zoogony zoology zooming zooning zorgite zygal zygenid zygoid
zygoma zygomas zygon zygons zygose zygoses zygosis zygote zygotes zygotic
zymogen zymurgy
END
@W_words = split ' ', <<'END';
ablow abwatt abwatts acrawl adaw adown advew adward adware adwoman adwomen
aglow aircrew airflow airglow airshow airward airwave airway airways airwise
ajowan ajowans ajwan ajwans alew alewife allow allowed allows allwork alow
alowe alway always anew answer answers antiwar anyhow anyway anyways anywhen
anywise archway areaway arew arow arrow arrowed arrows arrowy artwear artwork
askew asprawl asswage aswarm asway aswell aswim aswing aswirl aswoon athwart
atwain atweel atweels atween atwixt avow avowal avowals avowed avower avowers
avowing avowry avows aw awa await awaited awaiter awaits awake awaked awaken
awakens awakes awaking award awarded awardee awarder awards aware awarer
awarest awarn awarned awarns awash awatch awave away aways awdl awdls awe
aweary awed awee aweek aweel aweels aweigh aweing aweless awendaw awes awesome
aweto awetos awful awfully awhape awhaped awhapes awheel awheels awhile awhirl
awing awkward awl awlbird awless awls awlwort awmous awn awned awner awners
awnier awniest awning awnings awnless awns awny awoke awoken awol awols awork
awrack awrier awriest awrong awry aws backsaw bagwash bagwig bagwigs bagworm
baklawa ballow ballows bandsaw barlow barlows barrow barrows barware barwood
bashaw bashaws batfowl batwing bawbee bawbees bawble bawbles bawcock bawd
bawdier bawdies bawdily bawdkin bawdric bawdry bawds bawdy bawl bawled bawler
bawlers bawley bawleys bawling bawls bawn bawns bawr bawrs bawsunt bawtie
bawties bawty baywood beclown becrawl becrowd bedawin bedew bedewed bedews
bedgown bedward bedwarf beeswax begnaw begnaws behowl behowls bejewel beknown
bellow bellows below belows beltway beshrew besnow besnows bestow bestows
bestrew bestrow beswarm between betwixt bewail bewails beware bewared bewares
beweary beweep beweeps bewept bewet bewhore bewig bewigs bewitch beworm
beworms beworry bewrap bewraps bewrapt bewray bewrays bigwig bigwigs bikeway
billow billows billowy blaw blawed blawing blawn blawort blaws blew blewit
blewits blow blowby blowbys blowed blower blowers blowfly blowgun blowie
blowier blowies blowing blowjob blown blowoff blowout blows blowse blowsed
blowses blowsy blowup blowups blowy blowze blowzed blowzes blowzy bobwig
bobwigs bogwood borrow borrows bourlaw bow bowbent bowboy bowed bowel boweled
bowels bower bowered bowers bowery bowet bowets bowfin bowfins bowhead bowing
bowings bowknot bowl bowlder bowled bowleg bowlegs bowler bowlers bowless
bowlful bowlike bowline bowling bowls bowman bowmen bowpot bowpots bows bowsaw
bowse bowsed bowser bowsers bowses bowshot bowsing bowtie bowwow bowwows
bowyang bowyer bowyers boxwood bradawl braw brawer brawest brawl brawled
brawler brawlie brawls brawly brawn brawned brawns brawny braws brew brewage
brewed brewer brewers brewery brewing brewis brewpub brews brewski brow browed
brown browned browner brownie browns browny brows browse browsed browser
browses browst browsts browsy bucksaw budworm bugwort bulwark burrow burrows
burweed bushwa bushwah bushwas buzzsaw buzzwig bwana bwanas bwazi bwazis
byelaw byelaws bylaw bylaws byrlaw byrlaws byway byways bywoner byword bywords
bywork byworks cahow cahows callow callows camwood caraway cartway carwash
cashaw cashaws cashew cashews catawba catclaw catspaw catwalk catworm caw
cawed cawing cawings cawk cawker cawkers caws chaw chawed chawer chawers
chawing chaws chew chewed chewer chewers chewet chewie chewier chewing chewink
chews chewy chinwag choctaw chow chowder chowed chowing chowri chowris chowry
chows chowse chowsed chowses claw clawed clawer clawers clawing claws clew
clewed clewing clews clow clowder clown clowned clowns clows cobweb cobwebs
cogway cogways concrew cornrow cotwal cotwals cow cowage cowages cowal cowals
cowan cowans coward cowards cowbane cowbell cowbind cowbird cowboy cowboys
cowed cowedly cower cowered cowers cowfish cowflap cowflop cowgirl cowhage
cowhand cowheel cowherb cowherd cowhide cowier cowiest cowing cowish cowitch
cowl cowled cowlick cowlike cowling cowls cowman cowmen cowp cowpat cowpats
cowpea cowpeas cowpie cowpies cowplop cowpoke cowpox cowps cowrie cowries
cowrite cowrote cowry cows cowshed cowskin cowslip cowtree cowweed cowy craw
crawdad crawl crawled crawler crawls crawly craws crew crewcut crewe crewed
crewel crewels crewing crewman crewmen crews crow crowbar crowd crowded
crowder crowdie crowds crowdy crowed crower crowers crowing crown crowned
crowner crownet crowns crows crowtoe crwth crwths cudweed cumshaw curfew
curfews curlew curlews cushaw cushaws cutaway cutdown cutwork cutworm cw cwm
cwms cwt dagwood daw dawdle dawdled dawdler dawdles dawed dawen dawing dawish
dawk dawks dawn dawned dawning dawns daws dawt dawted dawtie dawties dawting
dawts dayglow daywear daywork declaw declaws decrew decrown deewan deewans dew
dewan dewani dewanis dewanny dewans dewar dewars dewater dewax dewaxed dewaxes
dewclaw dewdrop dewed dewfall dewier dewiest dewily dewing dewitt dewitts
dewlap dewlaps dewlapt dewless dewool dewools deworm deworms dews dewworm dewy
dhow dhows dimwit dimwits disavow disgown disown disowns diwan diwans dogtown
dogwood doorway doowop doowops dorhawk dow dowable dowager dowar dowars dowd
dowdier dowdies dowdily dowds dowdy dowed dowel doweled dowels dower dowered
dowers dowery dowf dowie dowing dowl dowlas down downa downbow downed downer
downers downier downing downs downy dowp dowps dowries dowry dows dowse dowsed
dowser dowsers dowses dowset dowsing draw drawbar drawboy drawee drawees
drawer drawers drawing drawl drawled drawler drawls drawly drawn drawnet
drawoff drawout draws drew drow drown drownd drownds drowned drowner drowns
drows drowse drowsed drowses drowsy drywall drywell dwale dwales dwalm dwalmed
dwalms dwam dwams dwang dwangs dwarf dwarfed dwarfer dwarfs dwarves dwaum
dwaumed dwaums dweeb dweebs dwell dwelled dweller dwells dwelt dwile dwiles
dwindle dwine dwined dwines dwining dwt dyeweed dyewood earwax earwig earwigs
earworm eelworm eggwash eiswein ekpwele elbow elbowed elbows ellwand elmwood
embow embowed embowel embower embows embrown emmew emmewed emmews empower
endew endow endowed endower endows endways endwise enew enewed enewing enews
enmew enmewed enmews enow enows entwine entwist enwall enwalls enwheel enwind
enwinds enwomb enwombs enwound enwrap enwraps erenow eschew eschews escrow
escrows etwee etwees ewe ewer ewers ewes ewk ewked ewking ewks eyebrow eyewash
eyewear eyewink fairway fallow fallows fanwise fanwort faraway farrow farrows
fatwa fatwah fatwahs fatware fatwas fatwood faw fawn fawned fawner fawners
fawnier fawning fawns fawny faws fellow fellows felwort fetwa fetwas few fewer
fewest fewmet fewmets fewness fewter figwort fishway fitchew flamfew flaw
flawed flawier flawing flawn flawns flaws flawy flew flewed flews flow flowage
flowed flower flowers flowery flowing flown flows flyaway flyblew flyblow
flyswat flyway flyways fogbow fogbows folkway follow follows footway forepaw
foresaw forslow forward forwarn forwent forwhy forworn fowl fowled fowler
fowlers fowling fowlpox fowls freeway fretsaw frow froward frown frowned
frowner frowns frows frowst frowsts frowsty frowsy frowy frowzy furrow furrows
furrowy fwd fwy gadwall gallow gallows gangsaw gangway gateway gawd gawk
gawked gawker gawkers gawkier gawkies gawkily gawking gawkish gawks gawky gawp
gawped gawper gawpers gawping gawps gawpus gawsie gawsy geegaw geegaws getaway
gewgaw gewgaws glow glowed glower glowers glowfly glowing glows gnaw gnawed
gnawer gnawers gnawing gnawn gnaws godown godowns godward godwit godwits
gorcrow goshawk gowan gowaned gowans gowany gowd gowds gowk gowks gowl gowls
gown gownboy gowned gowning gownman gownmen gowns gowpen gowpens grew grow
grower growers growing growl growled growler growls growly grown grownup grows
growth growths growthy guffaw guffaws gumweed gumwood gunwale guywire gweduc
gweduck gweducs gwine gwiniad gwyniad hacksaw hagdown hagweed halfway halfwit
hallow hallows hallway handsaw haniwa harrow harrows haw hawbuck hawed hawing
hawk hawkbit hawked hawker hawkers hawkey hawkeys hawkie hawkies hawking
hawkish hawks haws hawse hawsed hawser hawsers hawses hawsing haymow haymows
hayward haywire headway heehaw heehaws henwife hew hewable hewed hewer hewers
hewgh hewing hewings hewn hews hgwy highlow highway hoedown hogward hogwash
hogweed hollow hollows hoosgow how howbeit howdah howdahs howdie howdied
howdies howdy howe howes however howf howff howffs howfs howk howked howker
howkers howking howks howl howled howler howlers howlet howlets howling howls
hows howso howzat howzats huswife hwan hwy hwyl hwyls iiwi iiwis imbower
imbrown immew immewed immews impawn impawns impower indew indow indowed indows
indrawn indwell indwelt inflow inflows ingrown inkwell inkwood inlaw inlawed
inlawry inlaws insinew inswept inswing intown intwine intwist inwall inwalls
inward inwards inweave inwick inwicks inwind inwinds inwit inwith inwork
inworks inworn inwound inwove inwoven inwrap inwraps iwis jackdaw jaw jawan
jawans jawari jawaris jawbone jawed jawfall jawfoot jawing jawings jawless
jawlike jawline jawohl jaws jaywalk jetway jetways jew jewed jewel jeweled
jeweler jewelry jewels jewfish jewing jews jigsaw jigsawn jigsaws jow jowar
jowari jowaris jowars jowed jowing jowl jowled jowler jowlers jowlier jowls
jowly jows kahawai kajawah kaw kawed kawing kaws kewpie kewpies keyway keyways
keyword killcow kiwi kiwis knawe knawel knawels knawes knew know knowe knower
knowers knowes knowhow knowing known knowns knows kotow kotowed kotower kotows
kotwal kotwals kowhai kowhais kowtow kowtows krewe krewes kw kwacha kwachas
kwanza kwanzas kwela ladycow laneway lapwing lapwork lauwine law lawbook lawed
lawful lawin lawine lawines lawing lawings lawins lawk lawks lawkses lawless
lawlike lawman lawmen lawn lawns lawny laws lawsuit lawyer lawyers layaway
laydown lbw leasow leasowe leasows lechwe lechwes leeward leeway leeways
legwear legwork letdown lew lewd lewder lewdest lewdly lewis lewises lifeway
lobworm lockjaw logway logways logwood longbow low lowan lowans lowball
lowbell lowborn lowboy lowboys lowbred lowbrow lowdown lowe lowed lower
lowered lowers lowery lowes lowest lowing lowings lowish lowland lowlier
lowlife lowlily lowly lown lownd lownded lownder lownds lowness lowns lowp
lowped lowping lowps lows lowse lowsed lowses lowsing lugworm lwei lweis
lyraway macaw macaws madwort mahwa mahwas mallow mallows malware manward
manwise mapwise marrow marrows marrowy matlow matlows matweed maw mawed mawing
mawk mawkin mawkins mawkish mawks mawky mawmet mawmets mawn mawpus mawr mawrs
maws mawseed mawworm maxwell mayweed meadow meadows meadowy mellow mellows
mellowy meow meowed meowing meows mew mewed mewer mewers mewing mewl mewled
mewler mewlers mewling mewls mews mewses miaow miaowed miaows midtown midway
midways midweek midwife midwive mildew mildews mildewy minnow minnows misdraw
misdrew misgrew misgrow misknew misknow missaw mistbow misween miswend miswent
misword miswrit mixdown mohawk mohawks moonbow morphew morrow morrows morwong
mow mowa mowas mowburn mowed mower mowers mowing mowings mown mowra mowras
mows mudflow mudscow mudwort mugwort mugwump nagware narrow narrows narwal
narwals narwhal navew navews naw nawab nawabs nayward nayword nephew nephews
network new newbie newbies newborn newcome newed newel newell newels newer
newest newie newies newing newish newline newly newmown newness news newsboy
newsed newses newsie newsier newsies newsily newsing newsman newsmen newsy
newt newton newtons newts ngwee nitwit nitwits nohow nonnews nonwar nonwars
nonwool nonword nonwork norward noshow noshows notwork now noway noways nowed
nowel nowels nowhere nowise nowness nows nowt nowts nowy nutwood oakwood
oarweed offward oilway oilways oilwell oldwife onflow onward onwards oreweed
outbawl outcrow outdraw outdrew outfawn outflew outflow outglow outgnaw
outgrew outgrow outhowl outlaw outlaws outrow outrows outsaw outswam outswim
outswum outwait outwalk outwall outwar outward outwars outwash outwear outweed
outweep outwell outwent outwept outwick outwile outwill outwind outwing
outwish outwit outwith outwits outwore outwork outworn outwrit overawe overnew
oversaw oversew oversow overwet ow owari owche owches owe owed owelty ower
owerby owes owing owl owled owler owlers owlery owlet owlets owling owlish
owllike owls owly own ownable owned owner owners owning owns owrelay ows owse
owsen owt oxbow oxbows packwax packway padsaw padsaws papaw papaws parkway
partway pathway paw pawa pawas pawaw pawaws pawed pawer pawers pawing pawk
pawkier pawkily pawks pawky pawl pawls pawn pawnage pawned pawnee pawnees
pawner pawners pawning pawnor pawnors pawns pawpaw pawpaws paws paxwax paywall
payware peafowl peewee peewees peewit peewits peishwa periwig pesewa pesewas
peshwa peshwas pew pewee pewees pewit pewits pews pewter pewters phew phews
pickmaw pigwash pigweed pilaw pilaws pilcrow pillow pillows pillowy pilow
pilows pindown pinwale pinweed pinwork pinworm pitsaw pitsaws pkwy plew plews
plow plowboy plowed plower plowers plowing plowman plowmen plows plowter
plywood popweed postwar pow powan powans powder powders powdery power powered
powers pownie pownies pows powter powters powwow powwows prawn prawned prawner
prawns predawn prelaw prelaws preshow preview prewar prewarm prewarn prewash
prewire prework preworn prewrap prow prowar prower prowess prowest prowl
prowled prowler prowls prows pshaw pshawed pshaws psywar psywars pulwar
pulwars purview putdown pwn pwned pwning pwns pwt qawwal qawwali qawwals
qwerty qwertys raceway ragweed ragwork ragworm ragwort railway rainbow raw
rawbone rawer rawest rawhead rawhide rawin rawing rawings rawins rawish rawly
rawn rawness rawns raws reavow reavows reawake reawoke rechew rechews recrown
redowa redowas redraw redrawn redraws redrew redware redwing redwood redwud
reendow reflew reflow reflown reflows reglow reglows regrew regrow regrown
regrows renew renewal renewed renewer renews renown renowns replow replows
repower resaw resawed resawn resaws resew resewed resewn resews reshow reshown
reshows resow resowed resown resows retweet retwist review reviews rew rewake
rewaked rewaken rewakes rewan reward rewards rewarm rewarms rewash rewax
rewaxed rewaxes rewear rewears reweave rewed reweds reweigh reweld rewelds
rewet rewets rewiden rewin rewind rewinds rewins rewire rewired rewires rewoke
rewoken rewon reword rewords rewore rework reworks reworn rewound rewove
rewoven rewrap rewraps rewrapt rewrite rewrote ribwork ribwort rikshaw ringtaw
ringway ripsaw ripsawn ripsaws roadway rollway ropeway row rowable rowan
rowans rowboat rowdier rowdies rowdily rowdy rowed rowel roweled rowels rowen
rowens rower rowers rowing rowings rowlock rowport rows rowth rowths rubdown
ruggown runaway rundown runway runways sahiwal salchow sallow sallows sallowy
sapwood saw sawah sawahs sawbill sawbuck sawder sawders sawdust sawed sawer
sawers sawfish sawfly sawine sawines sawing sawings sawlike sawlog sawlogs
sawmill sawn sawney sawneys sawpit sawpits saws sawwort sawyer sawyers scaw
scaws schwa schwas scow scowder scowed scowing scowl scowled scowler scowls
scows scraw scrawl scrawls scrawly scrawm scrawms scrawny scraws screw screwed
screwer screws screwup screwy scrow scrowl scrowle scrowls scrows seafowl
seahawk seamew seawall seawan seawans seawant seaward seaware seaway seaways
seaweed seawife seaworm seaworn seesaw seesaws semiraw serow serows setdown
setwall sew sewable sewage sewages sewan sewans sewar sewars sewed sewen
sewens sewer sewered sewers sewin sewing sewings sewins sewn sews shadow
shadows shadowy shallow shalwar shaw shawed shawing shawl shawled shawley
shawlie shawls shawm shawms shawn shaws shedrow shew shewed shewel shewels
shewer shewers shewing shewn shews shipway show showbiz showbox showed shower
showers showery showghe showier showily showing showman showmen shown showoff
shows showup showy shrew shrewd shrewed shrews shwa shwas sideway sinew
sinewed sinews sinewy sitdown siwash skaw skaws skew skewed skewer skewers
skewgee skewing skews skidway skiwear skywalk skyward skywave skyway skyways
slaw slaws slew slewed slewing slews slipway slow slowed slower slowest
slowing slowish slowly slows slowup smew smews smowt smowts snaw snawed
snawing snaws snow snowcap snowed snowier snowily snowing snowish snowk
snowked snowks snowman snowmen snows snowy somehow someway somewhy sorrow
sorrows sow sowable sowans sowar sowarry sowars sowback sowcar sowcars sowed
sowens sower sowers sowf sowfed sowff sowffed sowffs sowfing sowfs sowing
sowings sowl sowle sowled sowles sowling sowls sown sows sowse sparrow spawl
spawled spawls spawn spawned spawner spawns spawny spew spewed spewer spewers
spewing spews spewy sprawl sprawls sprawly sprew spurway spyware squaw squawk
squawks squawky squaws staw stawed stawing staws stew steward stewbum stewed
stewer stewers stewing stewpan stewpot stews stewy stow stowage stowed stower
stowers stowing stown stowp stowps stows straw strawed strawen straws strawy
strew strewed strewer strewn strews strewth strow strowed strown strows subway
subways sunbow sunbows sundew sundews sundown sunglow sunward sunwise supawn
supawns suppawn surview swab swabbed swabber swabbie swabby swabs swack
swacked swad swaddle swaddy swads swag swage swaged swager swagers swages
swagged swagger swaggie swaging swagman swagmen swags swail swails swain
swains swakara swale swaled swales swaling swallet swallow swaly swam swami
swamies swamis swamp swamped swamper swamps swampy swamy swan swang swank
swanked swanker swanks swanky swanned swanny swanpan swans swap swapped
swapper swaps swaraj sward swarded swards swardy sware swarf swarfed swarfs
swarm swarmed swarmer swarms swart swarth swarths swarthy swarty swarve
swarved swarves swash swashed swasher swashes swashy swat swatch swath swathe
swathed swather swathes swaths swathy swats swatted swatter sway swayed swayer
swayers swayful swaying sways swazzle sweal swealed sweals swear swearer
swears sweat sweated sweater sweats sweaty swede swedes sweeney sweeny sweep
sweeper sweeps sweepy sweer sweered sweert sweet sweeten sweeter sweetie
sweetly sweets sweety sweir sweirt swell swelled sweller swells swelt swelted
swelter sweltry swelts swept swerve swerved swerver swerves sweven swevens
swidden swies swift swifted swifter swiftie swiftly swifts swig swigged
swigger swigs swill swilled swiller swills swim swimmer swimmy swims swindle
swine swinery swines swing swingby swinge swinged swinger swinges swingle
swings swingy swinish swink swinked swinks swinney swinny swipe swiped swiper
swipers swipes swiping swiple swiples swipple swire swires swirl swirled
swirls swirly swish swished swisher swishes swishy swiss swisses switch
switchy swith swithe swither swithly swive swived swivel swivels swives swivet
swivets swiving swiz swizz swizzes swizzle swobber swollen swonk swonken swoon
swooned swooner swoons swoop swooped swooper swoops swoosh swop swopped
swopper swops sword sworded sworder swords swore sworn swot swots swotted
swotter swoun swound swounds swouned swouns swozzle swum swung swy sybow
sybows tallow tallows tallowy talweg talwegs taniwha tarrow tarrows tarweed
tattow tattows taw tawa tawas tawdry tawed tawer tawers tawery tawie tawing
tawings tawney tawneys tawnier tawnies tawnily tawny tawpie tawpies taws tawse
tawsed tawses tawsing tawtie taxiway taxwise teabowl teaware tew tewart
tewarts tewed tewel tewels tewhit tewhits tewing tewit tewits tews thalweg
thaw thawed thawer thawers thawing thaws thawy theow theows thew thewed thewes
thewier thews thewy thowel thowels thowl thowls thraw thrawed thrawn thraws
threw throw thrower thrown throws thruway thwack thwacks thwaite thwart
thwarts tideway tiewig tinware tinwork tiswas tizwas tollway topwork tow
towable towage towages toward towards towaway towbar towbars towboat towed
towel toweled towels tower towered towers towery towhead towhee towhees towie
towies towing towings towline towmond towmont town townee townees townet
townie townies townish townlet townly towns towny towpath towrope tows towsack
towser towsers towy tramway trawl trawled trawler trawley trawls trews trishaw
trow trowed trowel trowels trowing trows trowser trowth trowths tshwala tulwar
tulwars tutwork twa twaddle twaddly twae twaes twain twains twaite twaites
twal twals twang twanged twanger twangle twangs twangy twank twankay twanks
twanky twas twasome twat twats twattle tway tways tweak tweaked tweaks tweaky
twee tweed tweedle tweeds tweedy tweel tweeled tweels tweely tween tweens
tweeny tweer tweers tweest tweet tweeted tweeter tweets tweeze tweezed tweezer
tweezes twelfth twelve twelves twenty twerk twerked twerks twerp twerps twibil
twibill twibils twice twicer twicers twiddle twiddly twier twiers twifold twig
twigged twiggen twigger twiggy twigloo twigs twilit twill twilled twills
twilly twilt twilted twilts twin twine twined twiner twiners twines twinge
twinged twinges twinier twining twinjet twink twinked twinkie twinkle twinkly
twinks twinned twins twinset twinter twiny twirl twirled twirler twirls twirly
twirp twirps twiscar twist twisted twister twistor twists twisty twit twitch
twitchy twite twites twits twitted twitten twitter twixt twizzle two twoccer
twoer twoers twofer twofers twofold twoness twoonie twos twosome twotime twp
twyer twyere twyeres twyers twyfold typw umwhile unawake unaware unawed
unblown unbowed unclew unclews uncowl uncowls uncrown undraw undrawn undraws
undrew ungown ungowns ungrown unhewn unknown unlaw unlawed unlaws unmew
unmewed unmews unmown unowed unowned unsawed unsawn unscrew unsew unsewed
unsewn unsews unshown unshowy unsinew unsowed unsown unstow unstows unswear
unsweet unswept unswore unsworn unthaw unthaws untwine untwist unwaged unwaked
unware unwares unwary unwater unwaxed unwayed unweal unweals unweary unweave
unwed unwell unwept unwet unwhite unwill unwills unwind unwinds unwiped unwire
unwired unwires unwise unwiser unwish unwist unwit unwitch unwits unwitty
unwive unwived unwives unwoman unwon unwooed unwork unworks unworn unworth
unwound unwove unwoven unwrap unwraps unwrite unwrote unwrung upblow upblown
upblows upbow upbows updraw updrawn updraws updrew upflow upflows upgrew
upgrow upgrown upgrows upswarm upsway upsways upsweep upswell upswept upswing
upswung upthrew upthrow uptown uptowns upwaft upwafts upward upwards upwell
upwells upwent upwhirl upwind upwinds upwith upwound upwrap usward vanward vaw
vaward vawards vawntie vaws venewe venewes view viewed viewer viewers viewier
viewing viewly views viewy vinew vinewed vinews vow vowed vowel vowelly vowels
vower vowers vowess vowing vowless vows vrouw vrouws vrow vrows w wab wabain
wabains wabbit wabbits wabble wabbled wabbler wabbles wabbly waboom wabooms
wabs wabster wack wacke wacked wacker wackers wackes wackest wackier wackily
wacking wacko wackos wacks wacky wad wada wadable wadas wadd wadded wadder
wadders waddie waddied waddies wadding waddle waddled waddler waddles waddly
waddy wade waded wader waders wades wadge wadges wadi wadies wading wadings
wadis wadmaal wadmal wadmals wadmel wadmels wadmol wadmoll wadmols wads wadset
wadsets wadt wady wae waeful waeness waes waesome waesuck wafer wafered wafers
wafery waff waffed waffie waffies waffing waffle waffled waffler waffles
waffly waffs waft waftage wafted wafter wafters wafting wafts wafture wag wage
waged wager wagered wagerer wagers wages wagged wagger waggers waggery wagging
waggish waggle waggled waggler waggles waggly waging wagon wagoned wagoner
wagons wags wagsome wagtail wahine wahines wahoo wahoos wahwah waif waifed
waifing waifish waifs wail wailed wailer wailers wailful wailing wails wain
wainage wained waining wains wair waired wairing wairs waist waisted waister
waists wait waited waiter waiters waiting waitron waits waive waived waiver
waivers waives waiving waivode waiwode waka wakame wakames wakanda wakane
wakanes wakas wake waked wakeful wakeman wakemen waken wakened wakener wakens
waker wakers wakes wakeup wakf wakiki wakikis wakil wakils waking wakings wald
waldo waldoes waldos wale waled waler walers wales wali walies waling walis
walk walked walker walkers walkies walking walkout walks walkup walkups
walkway wall wallaba wallaby wallah wallahs walled waller wallers wallet
wallets walleye wallie wallies walling wallop wallops wallow wallows walls
wally walnut walnuts walrus walty waltz waltzed waltzer waltzes waly wamble
wambled wambles wambly wame wamed wamefou wameful wames wammus wampee wampees
wampish wampum wampums wampus wamus wamuses wan wand wander wanders wandle
wandoo wands wane waned wanes waney wang wangan wangans wangle wangled wangler
wangles wangun wanguns wanhope wanier waniest wanigan waning wanings wanion
wanions wank wanked wanker wankers wanking wankle wanks wanle wanly wanna
wannabe wanned wanner wanness wannest wanning wannish wans want wantad wantage
wanted wanter wanters wanties wanting wanton wantons wants wantwit wanty wany
wanze wap wapiti wapitis wapped wapper wapping waps waqf war waratah warble
warbled warbler warbles warby ward warded warden wardens warder warders
warding wardog wardogs wards ware wared wares warez warfare warhead warier
wariest warily waring warison wark warked warking warks warless warlike
warling warlock warlord warm warman warmed warmen warmer warmers warmest
warming warmish warmly warms warmth warmths warmup warmups warn warned warner
warners warning warns warp warpage warpath warped warper warpers warping warps
warran warrand warrant warray warred warren warrens warring warrior wars
warsaw warsaws warship warsle warsled warsler warsles warst warsted warstle
warsts wart warted warthog wartier wartime warts warty warwolf warwork warworn
wary was wasabi wasabis wase wases wash washday washed washen washer washers
washery washes washier washily washin washing washout washpot washrag washtub
washup washups washy wasm wasms wasp waspie waspier waspies waspily waspish
wasps waspy wassail wast wastage waste wasted wastel waster wasters wastery
wastes wasting wastrel wastrie wastry wasts wat watap watape watapes wataps
watch watched watcher watches watchet water watered waterer waters watery wats
watt wattage wattape watter wattest wattle wattled wattles watts waucht
wauchts waugh waughed waughs waught waughts wauk wauked wauker waukers wauking
wauks waul wauled wauling waulk waulked waulker waulks wauls waur wave waved
wavelet waveoff waver wavered waverer wavers wavery waves waveson wavey waveys
wavicle wavier wavies waviest wavily waving wavings wavy waw wawa wawas wawl
wawled wawling wawls waws wax waxable waxbill waxed waxen waxer waxers waxes
waxier waxiest waxily waxing waxings waxlike waxweed waxwing waxwork waxworm
waxy way wayback waybill wayfare waygone waylaid waylay waylays wayless
waymark wayment waypost ways wayside wayward waywode wayworn wazir wazirs
wazoo wazoos wc wcs wd we weak weaken weakens weaker weakest weakish weakly
weakon weakons weal weald wealds weals wealth wealths wealthy wean weaned
weanel weaner weaners weaning weans weapon weapons wear wearer wearers wearied
wearier wearies wearily wearing wearish wears weary weasand weasel weasels
weasely weason weasons weather weave weaved weaver weavers weaves weaving
weazand weazen weazens web webbed webbier webbing webby webcam webcams webcast
weber webers webfed webfeet webfoot webhead webinar webless weblike weblog
weblogs webpage webs website webster webwork webworm wecht wechts weck wecks
wed wedded wedder wedders wedding wedel wedeled wedeln wedelns wedels wedge
wedged wedges wedgie wedgier wedgies wedging wedgy wedlock weds wee weed
weeded weeder weeders weedery weedier weedily weeding weeds weedy weeing week
weekday weekend weekly weeks weel weels weem weems ween weened weenie weenier
weenies weening weens weensy weeny weep weeper weepers weepie weepier weepies
weepily weeping weeps weepy weer wees weest weet weeted weeting weets weever
weevers weevil weevils weevily weewee weeweed weewees weft weftage wefte
wefted weftes wefting wefts weigela weigh weighed weigher weighin weighs
weight weights weighty weil weils weiner weiners weir weird weirded weirder
weirdie weirdly weirdo weirdos weirds weirdy weired weiring weirs wejack
wejacks weka wekas welch welched welcher welches welcome weld welded welder
welders welding weldor weldors welds welfare welk welked welkin welking
welkins welks well welled wellie wellies welling wells wellset welly wels
welsh welshed welsher welshes welt welted welter welters welting welts wem
wems wen wench wenched wencher wenches wend wended wendigo wending wends wenge
wenges wennier wennish wenny wens went wept were wergeld wergelt wergild wersh
wert weskit weskits wessand west wested wester western westers westing wests
wet weta wetas wetback wether wethers wetland wetly wetness wets wetsuit
wetted wetter wetters wettest wetting wettish wetware wey weys wha whack
whacked whacker whacko whackos whacks whacky whale whaled whaler whalers
whalery whales whaling whally wham whammed whammo whammy whamo whample whams
whang whangam whanged whangee whangs whap whapped whapper whaps whare wharf
wharfed wharfie wharfs wharve wharves what whatna whatnot whats whatsis
whatsit whatso whatten whaup whaups whaur whaurs wheal wheals wheat wheaten
wheats whee wheedle wheel wheeled wheeler wheelie wheels wheely wheen wheenge
wheens wheep wheeped wheeple wheeps whees wheesh wheesht wheeze wheezed
wheezer wheezes wheezle wheezy wheft whelk whelked whelks whelky whelm whelmed
whelms whelp whelped whelps when whenas whence whences whens whenua whenuas
where whereas whereat whereby wherein whereof whereon wheres whereso whereto
wherret wherry wherve wherves whet whether whets whetted whetter wheugh
wheughs whew whewed whewing whews whey wheyey wheyish wheys whf which whicker
whid whidah whidahs whidded whidder whids whiff whiffed whiffer whiffet
whiffle whiffs whiffy whift whifts whig whigged whigs while whiled whilere
whiles whiling whilk whilly whilom whilst whim whimmed whimmy whimper whimple
whims whimsey whimsy whin whine whined whiner whiners whines whiney whinge
whinged whinger whinges whingy whinier whining whinny whins whiny whip whipcat
whipped whipper whippet whippy whipray whips whipsaw whipt whir whirl whirled
whirler whirls whirly whirr whirred whirret whirrs whirry whirs whirtle whish
whished whishes whisht whishts whisk whisked whisker whiskey whisks whisky
whiskys whisper whiss whissed whisses whist whisted whistle whists whit white
whited whitely whiten whitens whiter whites whitest whitey whiteys whither
whitier whities whiting whitish whitlow whits whittaw whitter whittle whity
whiz whizkid whizz whizzed whizzer whizzes who whoa whoas whoever whole wholes
wholism wholist wholly whom whomble whomp whomped whomps whomso whoof whoofed
whoofs whoop whooped whoopee whooper whoopie whoopla whoops whoosh whoosis
whop whopped whopper whops whore whored whores whoring whorish whorl whorled
whorls whort whortle whorts whose whosis whoso whsle whummle whump whumped
whumps whup whupped whups why whydah whydahs whyever whys wicca wiccan wiccans
wiccas wice wich wiches wick wickape wicked wicken wickens wicker wickers
wicket wickets wickies wicking wickiup wicks wicky wickyup wicopy widder
widders widdie widdies widdle widdled widdles widdy wide widegab widely widen
widened widener widens wideout wider wides widest widgeon widget widgets
widgie widgies widish widow widowed widower widows width widths wield wielded
wielder wields wieldy wiener wieners wienie wienies wife wifed wifedom wifely
wifes wifie wifies wifing wiftier wifty wig wigan wigans wigeon wigeons wigged
wiggery wiggier wigging wiggle wiggled wiggler wiggles wiggly wiggy wight
wighted wightly wights wigless wiglet wiglets wiglike wigs wigwag wigwags
wigwam wigwams wiki wikis wikiup wikiups wilco wild wildcat wilded wilder
wilders wildest wilding wildish wildly wildoat wilds wile wiled wileful wiles
wilful wilga wili wilier wiliest wilily wiling wilis wilja wiljas will willed
willer willers willet willets willey willeys willful willie willies willing
willow willows willowy wills willy wilt wilted wilting wiltja wiltjas wilts
wily wimble wimbled wimbles wimbrel wimmin wimp wimped wimpier wimping wimpish
wimple wimpled wimples wimps wimpy win wince winced wincer wincers winces
wincey winceys winch winched wincher winches wincing wind windage windbag
winded winder winders windgun windier windigo windily winding windle windled
windles windock windore window windows windowy windrow winds windup windups
windway windy wine wined winery wines winesap winesop winevat winey wing
wingbow winged winger wingers wingier winging winglet wingman wingmen wingnut
wings wingtip wingy winier winiest wining winish wink winked winker winkers
winking winkle winkled winkler winkles winks winless winn winna winned winner
winners winning winnle winnock winnow winnows winns wino winoes winos wins
winsey winseys winsome winter winters wintery wintle wintled wintles wintry
winy winze winzes wipe wiped wipeout wiper wipers wipes wiping wipings wippen
wippens wirable wire wirebar wired wireds wireman wiremen wirer wirers wires
wiretap wireway wirier wiriest wirily wiring wirings wirra wiry wis wisdom
wisdoms wise wiseass wised wiseguy wisely wiseman wisent wisents wiser wises
wisest wish wisha wished wisher wishers wishes wishful wishing wising wisket
wiskets wisp wisped wispier wispily wisping wispish wisps wispy wiss wissed
wisses wissing wist wisted wistful wisting wistiti wistly wists wit witan
witans witch witched witchen witches witchy wite wited wites witgat witgats
with withal withe withed wither withers withes withier withies within withing
withins without withs withy witing witless witling witloof witness witney
witneys wits witted witter witters wittier wittily witting wittol wittols
witty witwall wive wived wiver wivern wiverns wivers wives wiving wiz wizard
wizards wizen wizened wizens wizes wizier wiziers wizzen wizzens wizzes wk
wkly wmk wo woad woaded woads woadwax woald woalds wobble wobbled wobbler
wobbles wobbly wock wocks wodge wodges woe woeful woeness woes woesome woeworn
woful wofully wog woggish woggle woggles wogs woiwode wok woke woken woks wold
wolds wolf wolfed wolfer wolfers wolfing wolfish wolfkin wolfram wolfs wollies
wolly wolve wolved wolver wolvers wolves wolving wolvish woman womaned womanly
womans womb wombat wombats wombed wombier womble wombles wombs womby women
womera womeras wommera womyn won wonder wonders wonga wongas wongi wongied
wongies woning wonings wonk wonkier wonks wonky wonned wonner wonners wonning
wons wont wonted wonting wonton wontons wonts woo woobut woobuts wood woodbin
woodbox woodcut wooded wooden woodhen woodie woodier woodies wooding woodlot
woodman woodmen woods woodsia woodsy woodwax woody wooed wooer wooers woof
woofed woofer woofers woofing woofs woofter woofy wooing wooings wool woold
woolded woolder woolds wooled woolen woolens wooler woolers woolfat woolhat
woolie woolier woolies woolled woolly woolman woolmen wools woolsey wooly
woomera woon woops woopsed woopses woorali woorara woorari woos woosh wooshed
wooshes wootz woozier woozily woozy wop wopped wopping wops word wordage
worded wordier wordily wording wordish words wordy wore work workbag workbox
workday worked worker workers workful working workman workmen workout works
workshy worktop workup workups world worlded worldly worlds worm wormed wormer
wormers wormery wormier wormil wormils worming wormish worms wormy worn
wornout worral worrals worrel worrels worried worrier worries worrit worrits
worry worse worsen worsens worser worses worset worsets worship worst worsted
worsts wort worth worthed worths worthy wortle wortles worts wos wosbird wost
wot wotcha wotcher wots wotted wottest wotteth wotting woubit woubits would
woulds wouldst wound wounded wounder wounds woundy wourali wove woven wovens
wow wowed wowee wowing wows wowser wowsers wpm wrack wracked wracks wraith
wraiths wrang wrangle wrangs wrap wrapped wrapper wraps wrapt wrapup wrasse
wrasses wrassle wrastle wrath wrathed wraths wrathy wrawl wraxle wraxled
wraxles wreak wreaked wreaker wreaks wreath wreathe wreaths wreathy wreck
wrecked wrecker wrecks wren wrench wrens wrest wrested wrester wrestle wrests
wretch wrick wricked wricks wried wrier wries wriest wriggle wriggly wright
wrights wring wringed wringer wrings wrinkle wrinkly wrist wristed wrists
wristy writ write writer writers writes writeup writhe writhed writhen writher
writhes writing writs written wroke wroken wrong wronged wronger wrongly
wrongs wroot wrote wroth wrought wrung wry wrybill wryer wryest wrying wryly
wryneck wryness ws wt wud wudded wudding wuds wull wulled wulling wulls wunner
wunners wurley wurleys wurlies wurst wursts wurzel wurzels wus wushu wushus
wuss wusses wussier wussies wussy wuther wuthers wuzzle wych wyches wye wyes
wyle wyled wyles wyling wyn wynd wynds wynn wynns wyns wysiwyg wyte wyted
wytes wyting wyvern wyverns yakow yakows yarrow yarrows yaw yawed yawey yawing
yawl yawled yawling yawls yawn yawned yawner yawners yawning yawns yawny yawp
yawped yawper yawpers yawping yawps yaws yawy yellow yellows yellowy yew yews
yow yowe yowed yowes yowie yowies yowing yowl yowled yowler yowlers yowley
yowleys yowling yowls yows ywis zowie
END
@Y_words = split ' ', <<'END';
abaya abayas abbacy abbey abbeys abbotcy abeyant abhenry ability ably abray
absey aby abye abyeing abyes abying abys abysm abysmal abysms abyss abyssal
abysses academy accloy accoy acetify acetyl acetyls acharya achy acidify
acidity acidly acidy acolyte acouchy acridly acronym acrylic acrylyl actuary
acuity acutely acyclic acyl acylate acyloin acyls adays addedly adenyl adenyls
adeptly adry adultly adyta adytum aerify aerily aery affably affray affrays
affy agamy agcy agedly agency agentry aggry agilely agility agley agly aglycon
agony agouty ahoy ahoys ahungry airily airplay airway airways airy alanyl
alanyls alary alay alayed alaying alays alcayde alchemy alchymy alertly
alienly alimony aliya aliyah aliyahs aliyas aliyos aliyot aliyoth alkoxy alky
alkyd alkyds alkyl alkylic alkyls alkyne alkynes allay allayed allayer allays
allergy alley alleyed alleys allonym alloy alloyed alloys ally allying allyl
allylic allyls almery almondy almonry aloofly alphyl alphyls already alveary
alway always alyssum amatory ambary ambassy ambery ambitty amboyna ambry
amenity amiably aminity amity amnesty ampassy amplify amply amygdal amyl
amylase amylene amylic amyloid amylose amyls amylum amylums anagogy anality
anally analogy analyst analyze anarchy anatomy anbury anchovy anergy anerly
angary angerly anglify angrily angry anility annoy annoyed annoyer annoys
annuity anodyne anolyte anomaly anomy anonym anonyma anonyms anorexy anticly
antigay antonym antsy anxiety any anybody anyhow anymore anyon anyone anyons
anyroad anytime anyu anyus anyway anyways anywhen anywise apathy apay apayd
apaying apays apepsy apery apetaly aphony aphylly apiary apishly aplenty
apogamy apology appay appayd appays apply appuy appuyed appuys apteryx aptly
apyrase archery archly archway ardency areally areaway arefy argosy argufy
argyle argyles argyll argylls argyria aridity aridly armory army aroynt
aroynts array arrayal arrayed arrayer arrays arrowy arroyo arroyos artery
artily artsy arty ary aryl aryls aseity ashery ashkey ashtray ashy asphyxy
assay assayed assayer assays astely astheny astony astray astylar asway asyla
asylum asylums atalaya ataraxy ataxy atemoya athodyd atimy atomy atony atopy
atrophy attaboy atty atypic audibly augury aumbry auntly aunty aurally aureity
aurify autarky autonym autopsy autumny aviary avidity avidly avowry avoyer
avoyers away aways aweary awfully awny awry axially ay ayah ayahs aye ayelp
ayes ayin ayins ayont ayre ayres ayrie ayries ays ayu ayus azerty azury azygos
azygous azygy azym azyme azymes azymite azymous azyms babbly baby babying
babyish babysat babysit baccy backpay backsey baddy badly baetyl baetyls baffy
baggily baggy bailey baileys bairnly bakery balcony baldly baldy balkily balky
ballboy ballsy bally balmily balmy baloney balsamy banally bandy banty banyan
banyans bardy barely barfly barfy barky barley barleys barmy barney barneys
barny barony barye baryes baryon baryons baryta barytas baryte barytes barytic
baryton basally basely bashlyk basify bassly bassy batboy batboys bathyal
battery batty baulky bawdily bawdry bawdy bawley bawleys bawty bay bayamo
bayamos bayard bayards bayed baying bayle bayles bayman baymen bayonet bayou
bayous bays bayside baywood beachy beadily beady beaky beamily beamy beanery
beany beastly beatify beauty beavery bedirty bedkey bedyde bedye bedyed bedyes
beechy beefily beefy beerily beery beetfly beeyard beggary beigy belady belamy
belay belayed belays belfry bellboy belly beltway belying benday bendays bendy
bendys benny benomyl benty benzoyl benzyl benzyls beray bergylt berhyme berley
berry beryl beryls betony betray betrays betty bevvy bevy beweary beworry
bewray bewrays bey beylic beylics beylik beyliks beyond beyonds beys bheesty
bialy bialys bibbery biccy bicycle biddy bieldy biffy bifidly bigamy bigeye
bigeyes biggety biggity biggy bigly bigotry bikeway bilayer bilby bilgy
biliary billowy billy billyo billyoh binary bindery bingy biogeny biology
bionomy biopsy biotype biparty birsy biryani bitchy bitsy bitty bivinyl bivvy
bkcy blabby blackly blacky blandly blankly blanky blarney blashy blasty blay
blays bleakly bleaky bleary blebby blenny bley bleys blighty blimey blimeys
blimy blindly blobby blocky bloody blooey bloomy blotchy blotty blousy blowby
blowbys blowfly blowsy blowy blowzy bluejay bluely bluesy bluey blueys bluffly
bluggy bluntly blurry blype blypes bobbery bobbly bobby bobfly bobstay bodily
body bodying bogey bogeyed bogeys boggy bogusly bogy bogyism bogyman bogymen
boilery boldly boloney bolshy bombyx bonedry boney boneyer bonnily bonny bony
booby boody boogey boogeys boogy booksy booky boomy bootboy bootery booty
boozey boozily boozy borty bosky bosomy bossily bossy bostryx botany botchy
botfly bothy bottony botty bouncy bounty bousy bowboy bowery bowyang bowyer
bowyers boxily boxy boy boyar boyard boyards boyars boyau boyaux boychik
boycott boyg boygs boyhood boyish boyla boylas boyo boyos boys braggy bragly
brainy braky brambly branchy brandy branny brashly brashy brassy bratty
bravely bravery brawly brawny braxy bray brayed brayer brayers braying brays
bready breathy breezy brevity brewery briary bribery bricky briefly briery
briny briony briskly bristly brittly broadly brokery brolly bronzy broody
broomy brosy brothy browny browsy brulyie brumby brushy bruskly brutely
brutify bryony btry buaya buayas bubbly bubby buckeye buddy buffy bugeye
bugeyed bugeyes buggery buggy buirdly bulgy bulimy bulkily bulky bullary bully
bumpily bumpy bunchy bundy bungey bungeys bungy bunjy bunny bunty bunya bunyas
bunyip bunyips buoy buoyage buoyant buoyed buoying buoys buppy burbly burley
burleys burlily burly burry bursary bury burying busboy busboys busby bushily
bushy busily busky busty busy busying butlery buttery buttony butty butyl
butyls butyral butyric butyrin butyryl buxomly buy buyable buyback buyer
buyers buying buyoff buyoffs buyout buyouts buys buzzy by bycatch bycoket bye
byelaw byelaws byes bygoing bygone bygones byhand byke byked bykes byking
bylaw bylaws byline bylined byliner bylines bylive byname bynames bypass
bypast bypath bypaths byplace byplay byplays byre byreman byremen byres byrl
byrlady byrlaw byrlaws byrled byrling byrls byrnie byrnies byroad byroads
byroom bys byssal byssi byssine byssoid byssus bytalk bytalks byte bytes
bytime byway byways bywoner byword bywords bywork byworks byzant byzants
cabbagy cabby cachexy cacodyl cacoepy caconym caddy cadency cadgy cagey cagily
cagy cairny cakey caky calcify calefy callboy calmly calmy calory caloyer
calumny calvary calyces calycle calypso calyx calyxes camelry campily camply
campy canary candy cankery cannery cannily canny canonry canopy cantily canty
cany canyon canyons capably caprify caraway carboy carboys carby cardy carney
carneys carnify carny carroty carry carryon carsey carseys cartway carvery
carvy casefy casky castory catchy cattery cattily catty causey causeys cautery
cavally cavalry cavity cavy cay cayenne cayman caymans cays cayuse cayuses
cecally cecity celery centry century certify cetyl chaffy chalky chally chammy
champy chancey chancy chanoyu chantey chantry chanty chappy charily charity
charley charpoy charry chary chasmy chatty chay chaya chayas chayote chays
cheaply cheapy checky cheeky cheerly cheery cheesy chemmy chequy cherry cherty
chesty chevy chewy chicly chicory chiefly chiefry childly chilly chimbly
chimley chimney chinchy chinky chintzy chippy chirpy chitty chivvy chivy
chlamys choccy choky choltry choosey choosy choppy chowry christy chromy
chromyl chubby chucky chuddy chuffy chumley chummy chunky churchy chutney
chyack chyacks chyle chyles chylify chylous chyme chymes chymic chymics
chymify chymist chymous chypre chypres chyron chyrons chytrid cicely cidery
ciliary cindery ciphony circusy citify citrusy city cityfy civilly civvy
claggy clammy clanky clarify clarity clarty clary classy clay clayed clayey
clayier claying clayish claypan clays cleanly clearly clergy clerisy clerkly
cliffy clifty clingy cliquey cliquy cloddy clodly cloggy closely clotty cloudy
clovery cloy cloyed cloying cloys clubby clucky clumpy clumsy clunky clutchy
cly clying clype clypeal clyped clypei clypes clypeus clyping clyster coachy
coalify coaly cobby coccyx cockeye cockily cockney cockshy cocksy cocky
cocoyam codify cogency coggly cogway cogways coky colby coldly coley coleys
colicky colly colony colory coly comby comedy comely comfrey comfy comity
commy company comply compony comsymp conchy concupy condyle coney coneys
conjury conky convey conveys convoy convoys cony cooey cooeyed cooeys cookery
cookey cookeys cooky coolly cooly coomy coonty coopery copay copays coppery
coppy copsy copy copyboy copycat copying copyism copyist corby corey corky
cornfly cornify cornily corny corody corrody cory corymb corymbs coryza
coryzal coryzas cosey coseys coshery cosplay costly cosy cosying cottony
cotyle cotyles cotype cotypes country county courtly couthy covary covey
coveys covyne covynes cowboy cowboys cowedly cowry cowy coxalgy coxy coy
coydog coydogs coyed coyer coyest coying coyish coyly coyness coyote coyotes
coypou coypous coypu coypus coys cozey cozeys cozily cozy cozying crabby
crackly cracky crafty craggy crampy crankly cranky cranny crappy crapy crassly
crawly cray crayer crayers crayola crayon crayons crays crazily crazy creaky
creamy creasy creeky creepy creeshy crepey crepy cressy cresyl cresyls crickey
cricky crikey crikeys criminy crimpy crinkly crisply crispy croaky crony
croppy crossly croupy crowdy crucify cruddy crudely crudity crudy cruelly
cruelty crufty crumbly crumby crummy crumply crumpy crunchy crusily crusty cry
crybaby cryer crying cryings cryogen cryonic crypt cryptal cryptic crypto
crypton cryptos crypts cryst crystal cubby cubicly cuddly cuddy cullay cullays
cully cuppy curably curacy curdy curlily curly curney curry cursory curtesy
curtly curtsey curtsy curvey curvity curvy cushily cushy custody cutaway
cutely cutesy cutey cuteys cutlery cutty cyan cyanate cyanic cyanid cyanide
cyanids cyanin cyanine cyanins cyanite cyanize cyano cyans cyathus cyborg
cyborgs cybrid cybrids cycad cycads cycas cycases cycasin cyclase cycle cycled
cycler cyclers cyclery cycles cyclic cyclin cycling cyclins cyclist cyclize
cyclo cycloid cyclone cyclops cyclos cyclus cyeses cyesis cygnet cygnets cyl
cylices cylix cyma cymar cymars cymas cymatia cymbal cymbalo cymbals cyme
cymene cymenes cymes cymlin cymling cymlins cymoid cymol cymols cymose cymous
cynic cynical cynics cynipid cypres cypress cyprian cyprid cyprids cyprine
cypris cyprus cypsela cyst cystein cystic cystid cystids cystine cystoid cysts
cytase cyte cytes cytisi cytisus cytode cytodes cytoid cyton cytons cytosol
dacoity dactyl dactyli dactyls daddy daffily daffy daftly daggy daily daimyo
daimyos dainty dairy dairyer daisy dakoity dally damnify damply dampy dancey
dancy dandify dandily dandy dangly dankly darcy darcys daresay darkey darkeys
darkly darky dashy dasypod dasyure datary datedly daubery daubry dauby davy
day daybed daybeds daybook dayboy daycare dayfly daygirl dayglo dayglow dayhop
dayhops daylily daylit daylong daymare daymark daynt daypack daypeep dayroom
days dayside daysman daysmen daystar daytale daytime daywear daywork dazedly
deadeye deadly deadpay deafly deanery dearly deary deathly deathy debby debye
debyes decay decayed decayer decays decency decoy decoyed decoyer decoys decry
decrypt decuply decury deedily deedy deejay deejays deeply deerfly defray
defrays deftly defy defying deify deity delay delayed delayer delays delly
demonry demy denary denay densely densify density dentary deny denying deoxy
deploy deploys deputy deray derays derby derry descry desoxy destiny destroy
devilry dewanny dewily dewy dexy dey deys dhooly dhyana dialyze diamyl diandry
diarchy diary dibutyl dicey dickey dickeys dickty dicky dickys dicliny dicotyl
dicty dicy dicycly diddley diddly diddy didicoy didy dietary diethyl digamy
diglyph dignify dignity dikey dilly dimity dimly dimply dingey dingeys dinghy
dingily dingy dinkey dinkeys dinkly dinky dioecy dipody dippy diptyca diptych
direly dirtily dirty disally dishy dismay dismays disobey disomy display
distyle disyoke dithery ditsy dittany dittay dittays ditty ditzy divvy divying
dixy dizzily dizzy djinny dlvy dobby doby doddery doddy dodgery dodgily dodgy
dogdays dogey dogeys doggery doggy dohyo dohyos doiley doileys doily dolly
domy donary donkey donkeys donsy doody dooly doomily doomy doorway doozy dopey
dopily dopy dorky dormy dorty dory dottily dotty doty doubly doucely doughty
doughy dourly dovekey dowdily dowdy dowery downy dowry doxy doyen doyenne
doyens doylies doyly dozily dozy drabby drably draffy drafty draggy dramady
dramedy drapery drapey drawboy drawly dray drayage drayed draying drayman
draymen drays dreadly dreamy dreary drecky dreggy dressy drey dreys dribbly
drifty drily drippy driveby drizzly drolly drony drooly droopy dropfly dropsy
droshky drosky droskys drossy drostdy drouthy drowsy druggy drumly drusy druxy
dry dryable dryad dryades dryadic dryads drybeat drydock dryer dryers dryest
dryfist dryfoot drying dryings dryish dryland drylot drylots dryly dryness
dryrot drys drywall drywell duality dually duarchy dubiety ducally duchy ducky
duddery duddy dukery dulcify dully duly dumbly dumky dummy dumpily dumpy
duncery dungy dunny duopoly dupery duply duppy durably duroy duskily duskly
dusky dustily dusty duty duvetyn duyker duykers dyable dyad dyadic dyadics
dyads dyarchy dybbuk dybbuks dye dyeable dyed dyeing dyeings dyeline dyer
dyers dyes dyester dyeweed dyewood dying dyingly dyings dyke dyked dykes dykey
dykier dykiest dyking dynamic dynamo dynamos dynast dynasts dynasty dyne
dynein dyneins dynel dynels dynes dynode dynodes dyslogy dysodil dyspnea
dystopi dysuria dysuric dysury dyvour dyvours eagerly early earthly earthy
easily easy eatery eathly ebony ebriety ecdyses ecdysis ecdyson echoey ecology
economy ecotype ecstasy ecthyma ectopy ectypal ectype ectypes edacity eddy
eddying edgily edgy edify eely eerily eery effigy effray effrays egality
egency eggery eggy egoity eighty elderly elegy elmy elogy elusory elysian
elytra elytral elytron elytrum embassy embay embayed embays embody emboly
embryo embryol embryon embryos embusy emery emmy emmys empathy empery employ
employe employs emptily empty empyema emyd emyde emydes emyds emys encraty
encrypt ency encyst encysts endplay endways enemy energy enjoy enjoyed enjoyer
enjoys enmity ennuyed ennuyee enology enomoty enquiry ensky enskyed entity
entropy entry envoy envoys envy envyful envying enzym enzyme enzymes enzymic
enzyms eparchy epiboly epigyny epitaxy eponym eponyms eponymy epoxy epoxyed
epulary equably equally equerry equity erectly erosely errancy eryngo eryngos
esnecy esotery espy espying essay essayed essayer essays essoyne estray
estrays estuary ethinyl ethoxy ethoxyl ethyl ethylic ethyls ethyne ethynes
ethynyl etyma etymic etymon etymons etypic eulogy eupepsy euphony euphory
euroky euryoky eustacy eustasy eustyle eutaxy eutropy evenly every evilly
exabyte exactly exarchy exequy exility exogamy exonym exonyms expiry eyalet
eyalets eyas eyases eyass eyasses eye eyeable eyeball eyebar eyebars eyebath
eyebeam eyebolt eyebrow eyecup eyecups eyed eyedrop eyeflap eyefold eyeful
eyefuls eyehole eyehook eyeing eyelash eyeless eyelet eyelets eyelid eyelids
eyelift eyelike eyen eyepit eyer eyers eyes eyeshot eyesome eyesore eyespot
eyewash eyewear eyewink eying eyne eyot eyots eyra eyras eyre eyres eyrir
factory faculty faddy fadedly fady faery faggery faggoty faggy fainly faintly
fainty fairily fairly fairway fairy fakery fakey fallacy falsely falsify
falsity family fanboy fanboys fancify fancily fancy fanny fantasy faraday
faraway farcify farcy farmery fashery fastly fatally fatly fattily fatty
fatuity faulty fawny fay fayed fayence fayer fayest faying fayres fays fealty
featly feckly fedayee feebly fegary feisty felly felonry felony felty fendy
fenny feodary ferity ferly fernery ferny ferrety ferry fetidly feudary fey
feyer feyest feyly feyness fezzy fibbery fickly fiddley fiddly fidgety fierily
fiery fifthly fifty figgery filly filmily filmy filthy finally finely finery
finicky finny firefly firmly firry firstly fishery fisheye fishify fishily
fishway fishy fisty fitchy fitly fixedly fixity fizzily fizzy flabby flaggy
flakey flakily flaky flamy flappy flary flashy flatly flaunty flavory flawy
flaxy flay flayed flayer flayers flaying flays flecky fledgy fleecy fleetly
fleshly fleshy fleury fley fleyed fleying fleys flighty flimsy flinty flippy
flirty flisky floaty flocky flooey floosy floozy floppy flory flossy flouncy
floury flowery fluency fluey fluffy fluidly flukey flukily fluky flunkey
flunky flurry flushy flutey fluty fluyt fluyts fly flyable flyaway flyback
flybane flybelt flyblew flyblow flyboat flybook flyboy flyboys flyby flybys
flyer flyers flyfish flyflap flying flyings flyleaf flyless flyman flymen
flyoff flyoffs flyover flypast flype flyped flypes flyping flysch flyswat
flyte flyted flytes flytier flyting flytrap flyway flyways foamily foamy
focally fogey fogeys foggily foggy fogy fogydom fogyish fogyism foley foleys
folksy folkway folky folly fondly fonly foody foolery footboy footsy footway
footy fooyung foppery foray forayed forayer forays forby forbye forebay foreby
forebye foreday forelay foresay forgery forky formyl formyls forsay forthy
fortify forty forwhy foughty foully foundry fousty foxily foxy foy foyer
foyers foys fozy frailly frailty frankly franzy fratchy fratery fratry fray
frayed fraying frays freaky freckly freely freety freeway frenemy frenzy
freshly fretty friarly friary frilly fringy frisky fritfly frizzly frizzy
frogeye froggy frory frosty frothy froughy frouzy frowsty frowsy frowy frowzy
fruity frumpy frutify fry fryable fryer fryers frying fryings frypan frypans
fubbery fubby fubsy fuddy fugally fuggily fuggy fugly fullery fully fumy fundy
funkily funky funnily funny furmety furmity furphy furrily furrowy furry fury
furzy fusibly fussily fussy fustily fusty fuzzily fuzzy fwy fy fyce fyces fyke
fykes fylfot fylfots fynbos fyrd fyrds fys fytte fyttes gabby gaby gadfly
gadgety gaiety gaily gainly gainsay galaxy gallery galley galleys gallfly
gally galyac galyacs galyak galyaks gamay gamays gamely gamesy gamey gamily
gammy gamy gangly gangway gansey ganseys gantry gappy gapy garbagy gargety
garrya garryas garvey garveys gaseity gasify gaspy gassily gassy gateway
gaudery gaudily gaudy gaumy gauntly gauntry gauzily gauzy gawkily gawky gawsy
gay gayal gayals gaydar gaydars gayer gayest gayety gayly gayness gays gaysome
gayyou gazy geeky gelidly gelly gemmery gemmily gemmy gently gentry genty
geodesy geogeny geogony geology germy getaway gey geyan geyser geysers gharry
ghastly ghostly ghosty ghyll ghylls giantly giantry gidday giddily giddy
giddyap giddyup giggly gilly gilpy gimpy gingely gingery ginnery ginny gippy
gipsy girly gladeye gladly glady glairy glary glassy glaury glazily glazy
gleamy gleby gleety glegly gley gleyed gleying gleys glibly glinty glitchy
glitzy globby globy gloomy gloopy gloppy glorify glory glossy glowfly gluey
gluily glumly glumpy glycan glycans glycin glycine glycins glycol glycols
glycose glycyl glycyls glyph glyphic glyphs glyptic gnarly gnatty goaty gobony
goby godlily godly goety goggly goldeye goldy golly gonys goodby goodbye
goodbys goodly goody gooey goofily goofy googly gooky gooley gooleys gooly
goombay gooney gooneys goonily goony goopy goosery goosey gooseys goosy goramy
gorily gorsy gory gossipy gourdy gousty goutfly goutily gouty gowany gownboy
goy goyim goyisch goyish goys grabby gradely grainy gramary grammy granary
grandly granny grapery grapey grapy grassy gratify gravely gravity gravy gray
grayed grayer grayest grayfly grayhen graying grayish graylag grayly grayout
grays graysby greasy greatly greedy greenly greeny gregory gremmy grey greyed
greyer greyest greyhen greying greyish greylag greyly greys griesy grimily
grimly grimy gripey grippy gripy grisly gristly grisy gritty grizzly grocery
grody groggy grooly groovy grossly groszy grotty grouchy groupy grouty growly
growthy grubby gruffly gruffy grumbly grumly grumphy grumpy grungy gruyere
gryke grykes gryphon grysbok grysie guanay guanays guayule gucky guildry
guilty gulfy gullery gulley gully gulpy guly gummily gummy gundy gungy gunky
gunnery gunny gunplay gunyah guppy gurney gurneys gurry gushily gushy gussy
gustily gusty gutsily gutsy guttery gutty guy guyed guying guyline guyot
guyots guyrope guys guywire gwyniad gyal gyals gybe gybed gybes gybing gym
gymbal gymbals gymmal gymmals gymnast gymnic gymp gymped gymping gymps gyms
gymslip gyne gynecia gynecic gyny gyoza gyozas gyp gyplure gypped gypper
gyppers gypping gyppo gyppos gyps gypsied gypsies gypster gypsum gypsums gypsy
gyral gyrally gyrant gyrase gyrases gyrate gyrated gyrates gyrator gyre gyred
gyrene gyrenes gyres gyri gyring gyro gyrocar gyron gyronny gyrons gyros
gyrose gyrous gyrus gyruses gyte gytes gytrash gyttja gyttjas gyve gyved gyves
gyving hackery hackly hackney haemony haily hairy halcyon halfway hallway
hallyon halyard hammily hammy handily handy hanky haply happily happy hardily
hardly hardy harmony harpy harry harshly hashy hastily hasty haughty haulmy
hautboy hawkey hawkeys hay hayband haybote haybox haycock hayed hayer hayers
hayey hayfork haying hayings haylage hayle hayloft haymow haymows hayrack
hayrake hayrick hayride hays hayseed haysel haysels hayward haywire hazelly
hazily hazy headily headway heady healthy heapy hearsay hearsy heartly hearty
heathy heavily heavy hedgy heedy heftily hefty hellery helotry hempy henley
henleys hennery henny henry henrys herbary herby herdboy hereby heresy heronry
herry hery hexyl hexylic hexyls hey heyday heydays heydey heydeys heyed heying
heys hgwy hiccupy hickey hickeys hickory hidy highboy highly highway hilly
hincty hinny hiply hippy hissy history hitchy hiya hiyas hoagy hoarily hoary
hobby hobday hobdays hockey hockeys hodaddy hoggery hokey hokily holey holiday
holily holly holy holyday homeboy homely homelyn homey homeys homily hominy
homonym homy honesty honey honeyed honeys honkey honkeys honky hoody hooey
hooeys hookey hookeys hooky hooley hooleys hooly hooray hoorays hooty hoppy
hopyard horary hornily horny horrify horsey horsily horsy hosey hoseyed hoseys
hosiery hostly hostry hotkey hotkeys hotly houndy hourly howdy hoy hoya hoyas
hoyden hoydens hoyed hoying hoyle hoyles hoys hryvnia hubbly hubby huffily
huffy hugely hugy hulky hully humanly humbly humidly humify humpty humpy
humusy hungry hunkey hunkeys hunky hurley hurleys hurly hurray hurrays hurry
hushaby hushy huskily husky hussy hwy hwyl hwyls hyacine hyaena hyaenas hyalin
hyaline hyalins hyalite hyaloid hybrid hybrids hybris hydatid hydra hydrae
hydrant hydras hydrase hydrate hydria hydriae hydrias hydric hydrid hydride
hydrids hydro hydroid hydrops hydros hydrous hydroxy hydyne hye hyena hyenas
hyenic hyenine hyenoid hyetal hygeist hygiene hying hyke hykes hyla hylas hyle
hyleg hylegs hylic hylism hylist hylists hyloist hymen hymenal hymenia hymens
hymn hymnal hymnals hymnary hymned hymner hymners hymnic hymning hymnist
hymnody hymns hynde hyndes hyoid hyoidal hyoids hyp hypate hypates hype hyped
hyper hyperon hypers hypes hypha hyphae hyphal hyphen hyphens hyping hypnic
hypnics hypnoid hypnone hypnum hypnums hypo hypoed hypogea hypoid hypoing
hyponea hyponym hypos hypoth hypoxia hypoxic hyps hypural hyraces hyrax
hyraxes hyson hysons hyssop hyssops hyte hythe hythes ichthys icily ickily
icky iconify icy ideally idiocy idiotcy idly idyl idylist idyll idyllic idylls
idyls iffy ignify ignobly illy imagery imbody immy impiety imply imshy inanely
inanity inaptly inby inbye incony indoxyl ineptly inertly ineye infamy infancy
injury inky inlawry inlay inlayer inlays inly inlying innerly innyard inquiry
instyle introfy inyala inyalas irately irony ismy isogamy isogeny isogony
isohyet isonomy isotopy isotype isozyme itchily itchy ivory ivy ivylike jacksy
jacky jadedly jadery jaggary jaggery jaggy jaloppy jalopy jambiya jammy jangly
jansky janskys janty japery jargony jarvey jarveys jasey jaseys jaspery jaunty
jay jaybird jaygee jaygees jays jayvee jayvees jaywalk jazzily jazzy jeely
jeepney jellify jelly jemmy jenny jerkily jerky jerry jersey jerseys jessamy
jetty jetway jetways jewelry jiffy jiggly jiggy jiminy jimminy jimmy jimply
jimpy jingly jipyapa jitney jitneys jittery jivey jivy jobbery jockey jockeys
joey joeys johnny joinery jointly jokey jokily joky jolley jolleys jollify
jollily jollity jolly jollyer joltily jolty jonty jotty jouncy journey jowly
joy joyance joyed joyful joying joyless joyous joypop joypops joyride joyrode
joys judy juicily juicy jumbly jumby jumpily jumpy jungly junky jurally jury
jurying juryman jurymen justify justly jutty jymold jynx jynxes kabaya kabayas
kakodyl kandy karsey karseys karsy karyon karzy katydid kaury kavya kavyas kay
kayak kayaked kayaker kayaks kayle kayles kayo kayoed kayoes kayoing kayos
kays kecksy keenly kelly kelpy kelty kempy kerry kersey kerseys kerygma key
keycard keyed keyhole keying keyless keyline keyman keynote keypad keypads
keypal keypals keyring keys keyseat keyset keysets keyster keyway keyways
keyword khaya khayas kicky kiddy kidney kidneys kiley kileys killjoy killy
kilty kindly kindy kingly kinkily kinky kissy kitschy kitteny kittly kitty
kludgy klutzy knacky knaggy knarry knavery knobbly knobby knolly knotty
knubbly knubby knuckly knurly kolacky kolhozy kolkozy konfyt konfyts kookily
kooky koruny koumys koumyss kouprey krypsis krypton krytron kufiyah kumys
kumyses kurvey kvetchy ky kyack kyacks kyak kyaks kyang kyangs kyanite kyanize
kyar kyars kyat kyats kybosh kye kyes kyle kyles kylices kylie kylies kylikes
kylin kylins kylix kyloe kyrie kyries kyte kytes kythe kythed kythes kything
kyu kyus labrys lacey lacily lackey lackeys lacquey lactary lacy laddery
ladify lady ladybug ladycow ladyfly ladyfy ladyish ladyism ladykin laicity
laidly lairdly lairy laithly laity laky lamboys lamby lamely lammy lampfly
lamprey lanely laneway langley laniary lankily lankly lanky lanyard larceny
lardy largely larky larynx lastly lately latency lathery lathy laughy laundry
lawny lawyer lawyers laxity laxly lay layaway layback layby laydown layed
layer layered layers layette laying layings layman laymen layoff layoffs
layout layouts layover lays layup layups lazily lazy lazybed lazying lazyish
leachy leady leafery leafy leakily leaky leally lealty leanly leany leary
leavy lechery lecythi ledgy leerily leery leeway leeways lefty legacy legally
leggy legibly lehayim lekythi lemony lengthy lenify lenity lenvoy lenvoys
leppy leprosy levelly levity levy levying lewdly ley leys lezzy liberty
library lichtly licitly liefly lifeway liftboy lightly lignify likably likely
lily limby limey limeys limply limpsey limpsy limy lindy lineny liney lingy
linhay linhays linkboy linky linsey linseys linty liny lionly lippy liquefy
liquify liquory litany lithely lithify littery liturgy lively livery lividly
livyer livyers loamy loathly loathy lobby lobbyer locally loftily lofty loggy
logily logway logways logy lollopy lolly lonely longly longyi longyis looby
looey looeys looney looneys loonily loony loopy loosely loppy lordly lordy
lorry lory lossy lottery loudly loungy lousily lousy lovably loveday lovely
loverly lovey loveys lowboy lowboys lowery lowlily lowly loxygen loy loyal
loyaler loyally loyalty loys lozengy lucency lucidly luckily lucky lullaby
lummy lumpily lumpy lunacy lunary lungyi lungyis luny lurgy luridly lurry
lushly lushy lustily lusty luvvy luxury lyam lyams lyard lyart lyase lyases
lycea lyceum lyceums lych lychee lychees lyches lychnis lycopod lycra lycras
lyddite lye lyes lying lyingly lyings lym lyme lymes lymph lymphad lymphs
lyncean lynch lynched lyncher lynches lynchet lynx lynxes lyophil lyrate
lyrated lyraway lyre lyres lyric lyrical lyricon lyrics lyrism lyrisms lyrist
lyrists lysate lysates lyse lysed lyses lysin lysine lysines lysing lysins
lysis lysogen lysol lyssa lyssas lythe lythes lytic lytta lyttae lyttas macoya
macoyas madefy madly maggoty magnify maguey magueys mainly majesty majorly
malady malarky malmsey malmy malty mamey mameyes mameys mammary mammey mammeys
mammy mangaby mangey mangily mangy manky manlily manly manty manuary many
manyata marbly mardy margay margays marly marrowy marry marshy martyr martyrs
martyry marvy marybud masculy mashy masonry massy mastery masty matey mateys
matily mattery maty maundy maungy mawky may maya mayan mayas maybe maybes
maybird maybush mayday maydays mayed mayest mayfly mayhap mayhem mayhems
maying mayings mayo mayor mayoral mayors mayos maypole maypop maypops mays
mayst mayvin mayvins mayweed mazedly mazily mazy meadowy mealy meanly meany
measly meatily meaty medfly mediacy medley medleys meekly meetly meiny mellay
mellays mellowy melody melty memory menyie mercery mercify mercury mercy
merely meronym merrily merry mesally meshy messily messy metally methoxy
methyl methyls metonym metrify mickey mickeys micky micrify midday middays
middy midway midways midyear miffily miffy mighty milady mildewy mildly
miliary milkily milky milsey milseys milty mimicry mimsey mimsy mincy mingily
mingy minify minny minty miny minyan minyans mirkily mirky miry misally
miscopy miserly misery miskey miskeys mislay mislays misplay misrely missay
missays missy mistery mistily misty mistype misyoke mity mixedly mixy mizzly
mkay mobby mockery modally modesty modify moggy moiety moistly moldy mollify
molly moly mommy money moneyed moneyer moneys mongery monkery monkey monkeys
monody monoecy monosy monthly mony moodily moody mooley mooleys mooneye
moonily moony moory mopery mopey moppy mopsy mopy morally morassy moray morays
morgay morgays mornay mornays mortary mortify mosey moseyed moseys mossy
mostly motey mothery mothy motley motleys motory motty mounty mousery mousey
mousily mousy mouthy movably moy moya moyl moyle moyles moyls muchly muckily
mucky muddily muddly muddy muggily muggy muhly muley muleys mulley mulleys
mumbly mummery mummify mummy mumsy mundify munify murkily murkly murky murly
murphy murray murrays murrey murreys murry muscly mushily mushy muskily musky
mussily mussy mustily musty mutably mutedly mutely mutiny muttony muzaky
muzzily muzzy my mya myal myalgia myalgic myalism myall myalls myases myasis
myc mycele myceles mycelia mycetes mycol mycoses mycosis mycotic mycs myelin
myeline myelins myeloid myeloma myelon myelons mygale mygales myiases myiasis
mylar mylars mylodon myna mynah mynahes mynahs mynas mynheer myogen myogram
myoid myology myoma myomas myomata myope myopes myopia myopias myopic myopics
myopies myops myopses myopy myoses myosin myosins myosis myosote myotic
myotics myotome myotube myrbane myriad myriads myrica myricas myringa myrrh
myrrhed myrrhic myrrhol myrrhs myrtle myrtles myself mysid mysids mysost
mysosts mystery mystic mystics mystify myth mythic mythier mythify mythism
mythist mythize mythoi mythos myths mythus mythy myxoid myxoma myxomas naebody
naffly naggy nailery naively naivety nakedly namely nancy nancys nanny napery
nappy narky nary nasally nastily nasty nattery nattily natty naughty navally
navvy navy nay nays naysaid naysay naysays nayward nayword nazify nearby
nearly neatly nebuly nectary neddy needily needly needy nelly neology neoteny
neotype nerdy nervily nervy nettly netty newly newsboy newsily newsy nextly
nicely nicety nidify niffy niftily nifty niggery niggly nighly nightly nighty
nigrify nimbly nimby nimbys nimiety ninety ninny ninthly nippily nippy nirly
nitery nitrify nitry nitryl nitty nixy nobbily nobby nobly nobody nodally
noddy noily noisily noisy nomady nonary nonbody nongay nongays nonjury nonny
nonoily nonplay nonyl nonyls nooky noology noonday nosegay nosey noseys
noshery nosily nosy notably notary notchy notedly notify nouny novelly novelty
novity noway noways nowy noy noyade noyades noyance noyau noyaus noyes noyous
noys nubbly nubby nudely nudity nuggety nullify nullity numbly nummary nunnery
nursery nutsy nuttery nuttily nutty ny nyaff nyaffed nyaffs nyala nyalas
nyanza nyanzas nyas nyases nybble nybbles nye nyes nyet nylghai nylghau nylon
nylons nymph nympha nymphae nymphal nymphet nymphic nymphly nympho nymphos
nymphs oaky oary obesely obesity obey obeyed obeyer obeyers obeying obeys
obloquy obolary obsequy occamy occupy ochery ochry octuply octyl octyls oddity
oddly odyl odyle odyles odylism odyls odyssey ofay ofays offkey oilery oilily
oilway oilways oily okay okayed okaying okays oldy olitory olivary ology
olycook olykoek omneity omniety omnify onery oneyer oneyers oniony onlay
onlays only onycha onychas onychia onymous onyx onyxes oocyst oocysts oocyte
oocytes oofy oogamy oogeny oology oophyte oosy oozily oozy opacify opacity
opaleye openly oracy orality orally orangey orangy oratory orby orderly
orebody orfray orfrays organdy orgy oriency ornery orogeny orology orphrey
orrery oryx oryxes osiery osprey ospreys ossify ossuary ostiary ostomy otalgy
otary otocyst otology ouguiya outbuy outbuys outby outbye outcity outcry
outfly outlay outlays outpity outplay outpray outsay outsays outstay outyear
outyell outyelp ovality ovally ovary ovately overbuy overby overcoy overdry
overdye overeye overfly overjoy overlay overly overpay overply overtly ovulary
owelty owerby owlery owly owrelay oxeye oxeyes oxy oxyacid oxygen oxygens
oxymel oxymels oxymora oxyntic oxyphil oxysalt oxysome oxytone oy oye oyer
oyers oyes oyeses oyesses oyez oyezes oys oyster oysters pacey pacify packly
packway pacy paddy paeony pageboy painty paisley palay palays palely palfrey
pally palmary palmy palmyra palsy paltry paly panary pandy paneity panfry
pangamy panicky panoply pansy pantry panty papacy papally papaya papayan
papayas papery pappy papyral papyri papyrus paranym pardy parenty parity
parkly parkway parky parlary parlay parlays parley parleys parly parody
paronym parroty parry parsley partly partway party partyer paspy passkey
pastily pastry pasty patchy patency pathway patly patsy patty paty paucity
paughty paunchy pawkily pawky pay payable payably payback payday paydays payed
payee payees payer payers payfone paying payings payload payment paynim
paynims payoff payoffs payola payolas payor payors payout payouts payroll pays
paysage payslip paystub payt paywall payware peachy peaky pearly peartly
peatary peatery peaty peavey peaveys peavy pebbly peccary pecky pedlary
pedlery peeoy peeoys peery peggy pelory peltry pelyte pelytes penally penalty
penny pentyl pentyls penury peony peppery peppily peppy perdy perenty perfay
perfays perfidy perfumy perjury perkily perky peroxy perry pertly peskily
pesky pessary pesty petary petrary petrify pettily petty peyote peyotes peyotl
peyotls peyse peysed peyses peysing peytral peytrel pharynx phenoxy phenyl
phenyls phlegmy phoney phoneys phonily phony phooey phooeys phoresy phrasy
phratry phrensy phyla phylae phylar phyle phyles phylic phyllid phyllo phyllos
phylon phylum phys physed physeds physes physic physics physio physios physis
phytane phytin phytins phytoid phytol phytols phyton phytons piccy pickery
picky piddly piety piggery piggy pigmy pigsney pigsty pillory pillowy pily
pimply pinery piney pinkey pinkeye pinkeys pinkly pinky pinny piny pinyin
pinyon pinyons piosity piously pioy pioye pioyes pioys pippy pipy piracy
piraya pirayas piscary pisky pitaya pitayas pitchy pithily pithy pity pitying
pixy pixyish pizazzy pkwy plaguey plaguy plainly planury planxty plashy platy
platypi platys play playa playact playas playbox playboy playbus playday
played player players playful playing playlet playoff playpen plays plebby
plebify plenary plenty pliably pliancy plisky ploidy plotty plovery plowboy
ploy ployed ploying ploys plucky pluffy plumery plummy plumply plumpy plumy
plunky plushly plushy ply plyer plyers plying plywood poachy poboy poboys
pochay pochays pockily pocky poddy podgily podgy podley podleys poesy poetry
pogey pogeys pogy pointy pokey pokeys pokily poky poley poleyn poleyns policy
polity polly polony poly polyact polycot polyene polygam polygon polymer
polynia polynya polynyi polyol polyols polyoma polyp polyped polypi polypod
polyps polypus polys pomeroy pommy pompey pompeys pomroy pomroys poncy poney
poneyed poneys pongy pontify ponty pony ponying poofy poogye poogyee poogyes
poorboy poorly poovery poovy popery popeye popeyed popjoy popjoys popply poppy
popsy porgy porky porny portly portray porty pory posey poshly postboy posy
potboy potboys potency pothery potsy pottery potty pouchy pouffy poultry pouty
poverty powdery poyou poyous pozzy pranky praty pravity pray prayed prayer
prayers praying prays preachy prebuy prebuys predry prelacy prelaty premy
prepay prepays preppy pretty pretype prexy prey preyed preyer preyers preyful
preying preys pricey pricily prickly pricky pricy primacy primary primely
primly primy priorly priory prismy prissy privacy privily privity privy
probity prodigy progeny pronely prophy propyl propyla propyls prosify prosily
prosody prosy prothyl protyl protyle protyls proudly proxy prudery pry pryer
pryers prying pryings prys pryse prysed pryses prysing prythee psaltry pseudy
psych psyche psyched psyches psychic psycho psychol psychos psychs psylla
psyllas psyllid psyop psyops psywar psywars pteryla ptooey ptyalin ptyxis
puberty puckery puddly puddy pudency pudgily pudgy pudsey pudsy puffery
puffily puffy puggery puggry puggy pulley pulleys pulpify pulpily pulpy puly
punchy pungy punily punkey punkeys punky punny punty puny puppy purely purfly
purify purity purply pursily pursy purty purvey purveys pushily pushy pusley
pusleys pussley pussly pussy putrefy putty puy puys pya pyas pyat pyats pycnic
pycnite pycnon pycnons pye pyebald pyeing pyemia pyemias pyemic pyes pyet
pyets pygal pygals pygarg pygargs pygidia pygmean pygmies pygmoid pygmy pyic
pyin pyins pyknic pyknics pylon pylons pylori pyloric pylorus pyne pyned pynes
pyning pyoid pyoses pyosis pyot pyots pyral pyralid pyralis pyramid pyran
pyrans pyre pyrene pyrenes pyres pyretic pyrex pyrexes pyrexia pyrexic pyric
pyridic pyrite pyrites pyritic pyro pyrogen pyrola pyrolas pyrone pyrones
pyrope pyropes pyropus pyroses pyrosis pyrrhic pyrrol pyrrole pyrrols pythium
python pythons pyuria pyurias pyx pyxed pyxes pyxides pyxidia pyxie pyxies
pyxing pyxis qty quacky quaggy quakily quaky qualify quality qualmy quarry
quartzy quavery quay quayage quays qubyte qubytes queachy queasy queazy
queechy queenly queeny queerly query quey queys quickly quietly quinary quinsy
quippy quirky quivery qwerty qwertys rabbity rabidly raceway racily rackety
racy raggedy raggery raggy raguly railly railway rainily rainy raisiny raiyat
raiyats rakery rally rallye rallyes ramify rammy randily randy rangy rankly
rapidly raptly rarefy rarely rarify rarity rashly raspy ratably ratany ratify
rattery rattily rattly ratty raucity raunchy ravelly rawly ray raya rayah
rayahs rayas rayed raying rayle rayles rayless raylet raylets raylike rayon
rayons rays readily ready reality really realty reamy reapply rearly reasty
rebody rebury rebuy rebuys recarry reccy recency recopy rectify rectory
recycle redbay redbays reddy redefy redeny redeye redeyes redly redry redye
redyed redyes reechy reedify reedily reedy reefy reeky reenjoy reentry reesty
refly refry regally regency reify rekey rekeyed rekeys relay relayed relays
rely relying remarry remedy remercy renay renayed renvoy renvoys reny renying
repay repays replay replays replevy reply resay resays resiny respray restudy
resty restyle retally retiary retry rettery retying retype retyped retypes
reunify revelry revery revying reynard rhatany rheumy rhody rhyme rhymed
rhymer rhymers rhymes rhyming rhymist rhyta rhythm rhythms rhytina rhyton
rhytons riancy riantly ribbony ribby ribeye ribeyes ricey richly rickety
rickey rickeys rickly ricy ridgy ridley ridleys rifely riflery rifty rightly
righty rigidly riley rimaye rimayes rimy rindy ringway riotry ripely ripply
risibly riskily risky ritzily ritzy rivalry rivery riyal riyals roadway roady
roary robbery robotry rockaby rockery rockily rocklay rocky roguery roguy
roily rokelay roky rollway romneya ronyon ronyons roofy rookery rooky roomily
roomy roopy rootsy rooty ropery ropeway ropey ropily ropy rorty rory rosary
rosebay rosery rosetty rosety rosily rosiny rosy rotary roughly roughy rouncy
roundly roupily roupy rowdily rowdy royal royalet royally royals royalty royst
roysted royster roysts rubbery rubbly rubby rubefy rubify ruby rubying ruddily
ruddy rudely rudery rudesby ruffly rufiyaa rugby ruggy ruly rumbly rumly
rummily rummy rumply rumpy runaway runny runty runway runways rurally rushy
russety russify rustily rusty ruttily rutty rya ryal ryals ryas rybat rybats
rye ryepeck ryes ryfe ryke ryked rykes ryking rynd rynds ryokan ryokans ryot
ryots rype rypeck rypecks ryper sabayon sacrify sadly safely safety sagathy
sagely saggy sagy saily saintly saiyid saiyids sakiyeh salably salary salify
sallowy sally salsify saltily saltly salty samely samey samoyed sandboy
sandfly sandy sanely sanify sanity sappily sappy sarky sarney sarneys sashay
sashays sassaby sassily sassy satay satays satiety satiny satisfy satrapy
satyr satyra satyral satyras satyric satyrid satyrs saucily saucy saughy saury
saveloy savey saveyed saveys savory savoy savoys savvey savveys savvily savvy
sawfly sawney sawneys sawyer sawyers saxony say sayable sayed sayeds sayer
sayers sayest sayid sayids saying sayings sayon sayons says sayst sayyid
sayyids scabby scaly scantly scanty scarify scarily scarry scary scatty
scenary scenery sceptry schizy schizzy schuyt schuyts scorify scotomy scotty
scraggy scranny scrappy scrawly scrawny scray scraye scrayes scrays screaky
screwy scrimpy scroggy scroyle scrubby scruffy scrummy scrumpy scry scryer
scryers scrying scuffy scummy scungy scurfy scurry scurvy scuzzy scybala scye
scyes scyphi scyphus scytale scythe scythed scyther scythes sealery seamy
seaway seaways sebundy secrecy sectary secy sedgy seedily seedy seely seemly
seepy seity selsyn selsyns semidry senary senryu sensory sentry sepoy sepoys
serry servery sesey seventy severy sexily sexy sey seys shabby shadfly shadily
shadowy shady shaggy shakily shaky shaley shaly shambly shammy shamoy shamoys
shandry shandy shanny shantey shanty shapely sharny sharply sharpy shawley
shay shaya shayas shaykh shaykhs shays sheafy sheathy sheeney sheeny sheepy
sheerly sheety shelfy shelly shelty shelvy sherry shifty shily shimmey shimmy
shindy shindys shingly shinily shinney shinny shinty shiny shipboy shipway
shirty shitty shivery shlocky shlumpy shoaly shoddy shoggly shonky shoofly
shoogly shopboy shoppy shortly shorty showery showily showy shoyu shoyus
shreddy shrieky shrilly shrimpy shroudy shrubby shufty shuteye shy shyer
shyers shyest shying shyish shylock shyly shyness shyster sibyl sibylic sibyls
siccity sickbay sickly sideway sightly signary signify signory silkily silky
sillily silly silty silvery simony simply sinamay sinewy singly sinky sinsyne
sintery sirupy sissy sixthly sixty sizably sizy skanky skeely skeery skelly
skerry sketchy skiddy skidway skiey skilly skimpy skinny skippy skivvy skivy
skolly skurry sky skyborn skybox skycap skycaps skyclad skydive skydove skyed
skyer skyers skyey skyhook skying skyish skyjack skylab skylark skylike
skyline skylit skyman skymen skyphoi skyphos skyr skyred skyring skysail
skywalk skyward skywave skyway skyways slabby slackly slaggy slangy slantly
slanty slatey slaty slavery slavey slaveys slay slayed slayer slayers slaying
slays sleazy sleechy sleekly sleeky sleepry sleepy sleety sleezy sley sleys
slickly slily slimily slimly slimpsy slimsy slimy slinky slippy slipway slitty
slobby sloomy sloppy slopy sloshy slouchy sloughy slowly sloyd sloyds slubby
sludgy sluicy slumbry slummy slumpy slurry slushy slutty sly slyer slyest
slyish slyly slyness slype slypes smalmy smarmy smartly smarty smeary smelly
smiley smileys smily smirky smithy smoggy smokey smokily smoky smoochy smoothy
smudgy smugly smurry smutchy smutty smytrie snaggy snaily snakey snakily snaky
snappy snarky snarly snary snatchy snazzy sneaky sneery sneezy snelly snidely
snidey sniffly sniffy snifty snippy snipy snobby snoopy snooty snoozy snorty
snotty snouty snowily snowy snubby snuffly snuffy snugly sny snye snyes
soapily soapy soberly society sockeye soddy sodomy softly softy soggily soggy
soily solely solidly solubly someday someway somewhy sonancy sonly sonny sonsy
sooey soojey soojeys soothly sootily sooty sophy soppily soppy sorcery sorely
sorrily sorry soundly soupy sourly sowarry soy soya soyas soybean soymilk soys
soyuz soyuzes sozzly spacey spacy spammy spangly sparely sparkly sparky sparry
spawny spay spayad spayads spayard spayed spaying spays speary speccy specify
specky speedy spewy sphery spicery spicey spicily spicy spidery spiffy spikery
spikey spikily spiky spindly spinney spinny spiny spirity spiry spivvy splashy
splay splayed splays spleeny splodgy splurgy spoffy spondyl spongy spoofy
spooky spooney spoony sporty sposhy spotty spouty sprawly spray sprayed
sprayer sprayey sprays spriggy springy sprucy spry spryer spryest spryly
spuddy spulyie spumy spunky spurrey spurry spurway spy spyhole spying spyings
spyring spyware squabby squaddy squally squashy squatly squatty squawky
squeaky squeezy squidgy squiffy squinny squinty squirmy squishy squushy stably
stachys stagery stagey staggy stagily stagy staidly stalely stalky standby
starchy starkly starry startly startsy stately statusy stay stayed stayer
stayers staying stays steady steamy steddy steedy steely steeply steepy stemmy
stenchy stenoky stepney sternly stewy stey sticky stiffly stilly stilty stimy
stingy stinky stinty stithy stivy stocky stodgy stogey stogeys stogy stoney
stonily stony storey storeys stormy story stoury stoutly strappy strawy stray
strayed strayer strays streaky streamy streety stringy stripey strippy stripy
stroppy stroy stroyed stroyer stroys stubbly stubby studly study stuffy stuggy
stumbly stumpy stunty stupefy sturdy sty stye styed styes stygian stying
stylar stylate style styled styler stylers styles stylet stylets styli styling
stylish stylist stylite stylize stylo styloid stylos stylus stymie stymied
stymies stypses stypsis styptic styrax styrene suably suasory suavely suavity
subby subsidy subtly subtype subway subways succory sudary sudsy suety sugary
sulfury sulkily sulky sully sultry summary summery sundry sunnily sunny sunray
sunrays supply surdity surely surety surfy surgery surgy surlily surly surrey
surreys survey surveys sutlery swabby swaddy swaly swampy swamy swanky swanny
swardy swarthy swarty swashy swathy sway swayed swayer swayers swayful swaying
sways sweaty sweeney sweeny sweepy sweetly sweety sweltry swiftly swimmy
swinery swingby swingy swinney swinny swirly swishy switchy swithly swy sybil
sybils sybo syboe syboes sybotic sybow sybows syce sycee sycees syces syconia
sycoses sycosis sye syed syeing syenite syes syke syker sykes syli sylis
syllabi sylph sylphic sylphid sylphs sylphy sylva sylvae sylvan sylvans sylvas
sylvia sylvias sylvin sylvine sylvins sylvite sym symar symars symbion symbiot
symbol symbols symptom syn synagog synanon synapse synapte synaxes synaxis
sync syncarp synced synch synched synches synchro synchs syncing syncom
syncoms syncope syncs synd synded syndet syndets syndic syndics synding synds
syne syned synergy synes syneses synesis synfuel syngamy syngas syning synod
synodal synodic synods synonym synop synovia synroc syntagm syntan syntans
syntax synteny synth synthon synths syntony synura synurae sype syped sypes
syph sypher syphers syphon syphons syphs syping syrah syrahs syren syrens
syrette syringa syringe syrinx syrphid syrtes syrtis syrup syruped syrups
syrupy sysop sysops syst system systems systole systyle syver syvers syzygal
syzygy tabby tabefy tachyon tacitly tackety tackey tackify tackily tacky
taffety taffy taggy tailye tailyes taky talayot talcky talcy talky tallboy
tallowy tally tallyho tamely tammy tangly tangy tanky tannery tannoy tannoys
tansy tantivy tantony tanyard tarboy tarboys tardily tardy tardyon tarry
tartily tartly tarty tassely tastily tasty tatary tatouay tattery tattily
tatty tautly tawdry tawery tawney tawneys tawnily tawny taxably taxiway
taxying tay tayra tayras teapoy teapoys tearily teary techily techy teddy
teensy teentsy teenty teeny telary telergy telly tellys tenably tenancy tenny
tensely tensity tenthly tenty tenuity tepefy tepidly tepoy tepoys termly
ternary terrify terry tersely testacy testify testily testy tetany tetchy
tetryl tetryls teughly thatchy thawy thegnly theory therapy thereby theurgy
thewy they thickly thicky thingy thinly thionyl thirdly thirsty thirty thistly
thorny thready thrifty thrilly throaty thrummy thruway thumby thurify thusly
thuya thuyas thy thyine thyme thymes thymey thymi thymic thymier thymine
thymol thymols thymoma thymus thymy thyroid thyrse thyrses thyrsi thyrsus
thyself tichy tickey tickly ticky tidally tiddley tiddly tiddy tideway tidily
tidy tidying tiffany tigerly tigery tightly tilbury tilery timbery timely
timidly timothy tindery tingly tinily tinkly tinnily tinny tinty tintype tiny
tippy tipsify tipsily tipsy tiredly tissuey titchy tittupy titty titupy tivy
tiyin tizzy toady toasty toby today todays toddy tody toey toffy toggery tokay
tokays tollway tolly tolsey tolseys toluyl toluyls tolyl tolyls tolzey tolzeys
tomboy tomboys tommy tommyto tonally toney tony toothy tootsy topiary toponym
torchy torpefy torquey torrefy torrify tory toshy tossily tossy totally
tottery totty touchy toughly toughy tourney tousy towaway towery townly towny
towy toy toyboy toyboys toyed toyer toyers toying toyings toyish toyless
toylike toyman toymen toyo toyon toyons toyos toys toyshop toysome tracery
tragedy trampy tramway tranny trappy trashy trawley tray trayful trays treacly
treaty trebly trembly trendy tressy trey treybit treys tribady trickly tricksy
tricky trifoly trigamy trigly trilby trilbys trilogy trimly trinary trinity
trionym tripery tripey triply tripody trippy tripy trisomy tritely troely
trolley trolly trophy trotyl trotyls trouty troy troys truancy truly trusty
truthy try tryer tryers trying tryings tryma trymata tryout tryouts trypsin
tryptic trysail tryst tryste trysted tryster trystes trysts ttys tubby tuftily
tufty tuilyie tumefy tumidly tummy tunably tunny tuny turbary turfy turkey
turkeys turnery turnkey tushery tushy tusky tutoyed tutoyer tutty tuyer tuyers
twaddly twangy twankay twanky tway tways tweaky tweedy tweely tweeny twenty
twiddly twiggy twilly twinkly twiny twirly twisty twitchy twyer twyere twyeres
twyers twyfold tychism tycoon tycoons tyde tye tyed tyee tyees tyeing tyer
tyers tyes tyg tygs tyin tying tyiyn tyiyns tyke tykes tykish tyler tylers
tylopod tylose tyloses tylosin tylosis tylote tylotes tymbal tymbals tymp
tympan tympana tympani tympano tympans tympany tymps tynd tyne tyned tynes
tyning typ typable typal type typebar typed types typeset typey typhoid typhon
typhons typhoon typhose typhous typhus typic typical typier typiest typify
typing typings typist typists typo typos typp typps typto typtoed typtos typw
typy tyranny tyrant tyrants tyrings tyro tyroes tyrones tyronic tyros tythe
tythed tythes tything tyyn tzigany uberty ubiety uey ueys ufology uglify
uglily ugly uglying ukiyoe umbery umpty unaptly unary unbulky unbury unbusy
uncanny unchary uncoy uncrazy undeify unduly undy undyed undying uneasy uneyed
unfancy unfitly unfunny unfussy ungodly ungyve ungyved ungyves unhandy unhappy
unhardy unhasty unheedy unholy unibody unicity unify unitary unity unlay
unlays unlucky unmanly unmarry unmerry unmiry unnoisy unpay unpays unpray
unprays unready unroyal unruly unsay unsays unscary unsexy unshowy unsoncy
unsonsy unsunny untenty untidy untruly untying unwary unwayed unweary unwitty
unyoke unyoked unyokes unyoung upbray upby upbye updry uplay uplays uplying
uppity upsey upstay upstays upsway upsways upsy uptying uranyl uranyls urdy
urgency urinary urology usably useably usually usury utility utterly vacancy
vacuity vagally vagary vaguely vaidya vaidyas vainly vairy valency validly
valkyr valkyrs vallary valley valleys vampy vandyke vanity vapidly vapory
vardy variety varsity vary varying vastity vastly vasty vaulty vaunty vealy
veejay veejays veery veily veiny velvety venally venery veney veneys verbify
verdoy verify verily verity verminy verrey verry versify very vestry vetchy
vexedly viably vicarly vicary viceroy vichy victory viduity viewly viewy
vilayet vilely vilify villany vinery vinify vintry viny vinyl vinylic vinyls
virally virelay visibly visnomy vitally vitrify vivary vively vivency vividly
vivify vixenly viyella vly vocably vocally voguey volary volery volley volleys
volubly votary vouvray vowelly voyage voyaged voyager voyages voyeur voyeurs
vuggy vying vyingly wabbly wackily wacky waddly waddy wady wafery waffly
waggery waggly walkway wallaby walleye wally walty waly wambly waney wanly
wanty wany warby warily warmly warray warty wary washday washery washily washy
waspily waspy wastery wastry watery wavery wavey waveys wavily wavy waxily
waxy way wayback waybill wayfare waygone waylaid waylay waylays wayless
waymark wayment waypost ways wayside wayward waywode wayworn weakly wealthy
wearily weary weasely webby wedgy weedery weedily weedy weekday weekly weensy
weeny weepily weepy weevily weighty weirdly weirdy welly wenny wetly wey weys
whacky whalery whally whammy wheely wheezy whelky whereby wherry whey wheyey
wheyish wheys whiffy whilly whimmy whimsey whimsy whiney whingy whinny whiny
whippy whipray whirly whirry whiskey whisky whiskys whitely whitey whiteys
whity wholly why whydah whydahs whyever whys wicky wickyup wicopy widdy widely
wieldy wifely wifty wiggery wiggly wiggy wightly wildly wilily willey willeys
willowy willy wily wimpy wincey winceys windily windowy windway windy winery
winey wingy winsey winseys wintery wintry winy wireway wirily wiry wiseguy
wisely wispily wispy wistly witchy withy witney witneys wittily witty wkly
wobbly wofully wolly womanly womby womyn wonky woodsy woody woofy woolly
woolsey wooly woozily woozy wordily wordy workday workshy worldly wormery
wormy worry worthy woundy wrathy wreathy wriggly wrinkly wristy wrongly wry
wrybill wryer wryest wrying wryly wryneck wryness wurley wurleys wussy wych
wyches wye wyes wyle wyled wyles wyling wyn wynd wynds wynn wynns wyns wysiwyg
wyte wyted wytes wyting wyvern wyverns xylan xylans xylem xylems xylene
xylenes xylenol xylic xylidin xylitol xylogen xyloid xylol xylols xyloma
xylomas xylonic xylose xyloses xylyl xylyls xyst xyster xysters xysti xystoi
xystos xysts xystus y ya yabber yabbers yabbie yabbies yabby yaboo yacca
yaccas yacht yachted yachter yachtie yachts yack yacked yacker yackers yacking
yacks yaff yaffed yaffing yaffle yaffles yaffs yag yager yagers yagger yaggers
yagi yagis yags yah yahoo yahoos yahs yaird yairds yak yakhdan yakka yakkas
yakked yakker yakkers yakking yakow yakows yaks yakuza yald yale yales yam
yamalka yamen yamens yammer yammers yams yamulka yamun yamuns yancha yanchas
yang yangs yank yanked yanking yanks yanqui yanquis yantra yantras yaourt
yaourts yap yapock yapocks yapok yapoks yapon yapons yapp yapped yapper
yappers yappie yappies yapping yapps yappy yaps yapster yaqona yar yard
yardage yardang yardarm yarded yarding yardman yardmen yards yare yarely yarer
yarest yarn yarned yarner yarners yarning yarns yarpha yarphas yarr yarran
yarrans yarrow yarrows yarrs yashmac yashmak yasmak yasmaks yatagan yate yatra
yatras yatter yatters yaud yauds yauld yaup yauped yauper yaupers yauping
yaupon yaupons yaups yautia yautias yaw yawed yawey yawing yawl yawled yawling
yawls yawn yawned yawner yawners yawning yawns yawny yawp yawped yawper
yawpers yawping yawps yaws yawy yay yays yblent ybrent yclad ycleped yclept yd
ydrad ydred ye yea yeah yeahs yealing yealm yealmed yealms yean yeaned yeaning
yeans year yeard yearded yeards yearend yearly yearn yearned yearner yearns
years yeas yeast yeasted yeasts yeasty yecch yecchs yech yechs yechy yede
yeelin yeelins yegg yeggman yeggmen yeggs yeh yeld yelk yelks yell yelled
yeller yellers yelling yelloch yellow yellows yellowy yells yelm yelmed
yelming yelms yelp yelped yelper yelpers yelping yelps yelt yelts yen yenned
yenning yens yenta yentas yente yentes yeoman yeomen yep yeps yer yerba yerbas
yerd yerded yerding yerds yerk yerked yerking yerks yes yeses yeshiva yessed
yesses yessing yessir yest yester yestern yesty yet yeti yetis yett yetts yeuk
yeuked yeuking yeuks yeuky yeven yew yews yex yexed yexes yexing yfere ygo
ygoe yicker yickers yid yids yield yielded yielder yields yike yikes yikker
yikkers yill yills yin yince yins yip yipe yipee yipes yipped yippee yippees
yipper yippers yippie yippies yipping yippy yips yird yirded yirding yirds
yirk yirked yirking yirks yirr yirred yirring yirrs yirth yirths yite yites
ylem ylems ylke ylkes ynambu ynambus yo yob yobbery yobbish yobbism yobbo
yobboes yobbos yobs yock yocked yocking yocks yod yode yodel yodeled yodeler
yodels yodh yodhs yodle yodled yodler yodlers yodles yodling yods yoga yogas
yogee yogees yogh yoghs yoghurt yogi yogic yogin yogini yoginis yogins yogis
yogism yogisms yogurt yogurts yohimbe yoho yoick yoicked yoicks yojan yojana
yojanas yojans yok yoke yoked yokel yokels yokes yoking yokings yokked yokking
yoks yolk yolked yolkier yolks yolky yom yomim yomp yomped yomping yomps yon
yond yonder yoni yonic yonis yonker yonkers yonks yont yoof yoop yoops yopper
yoppers yore yores york yorked yorker yorkers yorkie yorkies yorking yorks yos
you youk youked youking youks young younger youngly youngs younker youpon
youpons your yourn yours yourt yourts yous youse youth youthen youthly youths
youthy yow yowe yowed yowes yowie yowies yowing yowl yowled yowler yowlers
yowley yowleys yowling yowls yows yoyo yperite ypight yr yrapt yrent yrivd
yrneh yrnehs yrs ys yttria yttrias yttric yttrium yu yuan yuans yuca yucas
yucca yuccas yucch yuch yuchier yuchy yuck yucked yucker yuckers yuckier
yucking yucks yucky yuft yug yuga yugas yugs yuk yukata yukatas yuke yuked
yukes yuking yukked yukkier yukking yukky yuko yukos yuks yulan yulans yule
yules yum yummier yummies yummy yump yumped yumpie yumpies yumping yumps yup
yupon yupons yuppie yuppies yuppify yuppy yups yurt yurta yurts yus yutz
yutzes ywis zanily zany zanying zanyish zanyism zappy zayin zayins zedoary
zephyr zephyrs zesty zincify zincky zincy zingy zinkify zinky zippy zitty
zloty zlotych zlotys zombify zonally zonary zooey zoogamy zoogeny zoogony
zoology zoonomy zoopery zootaxy zootomy zooty zootype zoysia zoysias zydeco
zydecos zygal zygenid zygoid zygoma zygomas zygon zygons zygose zygoses
zygosis zygote zygotes zygotic zymase zymases zyme zymes zymic zymite zymites
zymogen zymoid zymome zymosan zymoses zymosis zymotic zymurgy zythum zyzzyva
END
@F_words = split ' ', <<'END';
abaft abfarad acetify acidify aciform adrift aefald aefauld aerify afar afara
afaras afars afear afeard afeared afears aff affable affably affair affaire
affairs affear affeard affeare affears affect affects affeer affeers affiant
affiche affied affinal affine affined affines affirm affirms affix affixal
affixed affixer affixes afflict afflux afforce afford affords affrap affray
affrays affret affront affy afghan afghani afghans afield afire aflaj aflame
afloat afoot afore afoul afraid afreet afreets afresh afrit afrits afro afront
afros aft after afters aftmost aftosa aftosas agrafe agrafes agraffe aidful
aimful airfare airflow airfoil airlift alef alefs aleft alehoof alewife alfa
alfaki alfakis alfalfa alfas alforja alfredo alif aliform alifs aloft aloof
aloofly amplify anglify antefix antifat antiflu antifog antifur approof
aquafer aquifer archfoe arefy arf arfs argufy armful armfuls armsful artful
ashfall auf aufait aufgabe aufs aurify ausform aviform awful awfully backfit
backoff baff baffed baffies baffing baffle baffled baffler baffles baffs baffy
baft bagful bagfuls bagsful bailiff baleful baneful barefit barf barfed
barfing barfly barfs barful barfy bashful basify batfish batfowl beatify
beaufet beaufin bedfast bedwarf beef beefalo beefed beefier beefily beefing
beefs beefy beetfly befall befalls befana befanas befell beffana befit befits
beflag beflags beflea befleas befleck befog befogs befool befools before
befoul befouls befret befrets begift begifts begulf begulfs behalf behoof
behoofs belfry belief beliefs benefic benefit bereft bf biface bifaces biff
biffed biffies biffin biffing biffins biffs biffy bifid bifidly bifilar biflex
bifocal bifold biform bigfeet bigfoot biofilm biofuel blaff blaffs blowfly
blowoff bluefin bluff bluffed bluffer bluffly bluffs boatful bobfly bodeful
boff boffed boffin boffing boffins boffo boffola boffos boffs boiloff bonfire
bookful botfly bouffe bouffes bowfin bowfins bowlful boxfish boxful boxfuls
brief briefed briefer briefly briefs brimful brutify buff buffa buffalo buffe
buffed buffer buffers buffest buffet buffets buffi buffier buffing buffo
buffoon buffos buffs buffy bufo bumf bumfs bumpoff buyoff buyoffs cafard
cafards caff caffein caffila caffs cafila cafilas caftan caftans cageful
caitiff calcify calefy calf calfs calif califs canful canfuls cansful cantref
capful capfuls caprify capsful carafe carafes careful carfare carfax carfox
carful carfuls carnify casefy castoff catface catfall catfish certify cf chafe
chafed chafer chafers chafes chaff chaffed chaffer chaffs chaffy chafing chaft
chafts chamfer chaufer chef chefdom cheffed chefs chief chiefer chiefly
chiefry chiefs chiffon choof choofed choofs chufa chufas chuff chuffed chuffer
chuffle chuffs chuffy chylify chymify citify cityfy clarify clef clefs cleft
clefted clefts cliff cliffed cliffs cliffy clift clifted clifts clifty cloff
cloffs coalify cobloaf codfish codify coff coffed coffee coffees coffer
coffers coffin coffing coffins coffle coffled coffles coffret coffs cofound
coft coif coifed coiffe coiffed coiffes coifing coifs coinfer comfier comfit
comfits comfort comfrey comfy conf confab confabs confect confer confers
confess confest confide confine confirm confit confits confix conflux conform
confuse confute conifer coof coofs cookoff corf cornfed cornfly cornify
cowfish cowflap cowflop craft crafted crafter crafts crafty croft crofter
crofts cropful crucify cruft crufted crufts crufty cuff cuffed cuffin cuffing
cuffins cuffs cuif cuifs cupful cupfuls cupsful curf curfew curfews curfs
cutoff cutoffs daff daffed daffier daffily daffing daffs daffy daft daftar
daftars dafter daftest daftie dafties daftly damfool damnify dandify daraf
darafs dareful dayfly deaf deafen deafens deafer deafest deafish deafly
debrief decaf decaff decaffs decafs deedful deerfly def deface defaced defacer
defaces defacto defame defamed defamer defames defang defangs defat defats
default defeat defeats defect defects defend defends defense defer defers
deffer deffest defi defiant deficit defied defier defiers defies defile
defiled defiler defiles define defined definer defines defis deflate deflea
defleas deflect deflex defoam defoams defocus defog defogs deforce deform
deforms defoul defouls defrag defrags defraud defray defrays defrock defrost
defroze deft defter deftest deftly defuel defuels defunct defund defunds
defuse defused defuser defuses defuze defuzed defuzes defy defying deific
deified deifier deifies deiform deify delf delfs delft delfts densify dewfall
dicofol dieoff dieoffs dif diff diffed differ differs diffing difform diffs
diffuse difs dignify dinful direful disfame disform dishful disleaf distaff
doff doffed doffer doffers doffing doffs dogface dogfish dogfox doleful doofer
doofers doofus doomful dowf draff draffs draffy draft drafted draftee drafter
drafts drafty drawoff drift drifted drifter drifts drifty dropfly dryfist
dryfoot dueful duff duffed duffel duffels duffer duffers duffing duffle
duffles duffs dufus dufuses dulcify dulfer dulfers dunfish dustoff dutiful
dwarf dwarfed dwarfer dwarfs earflap earful earfuls earmuff easeful edifice
edified edifier edifies edify eelfare ef eff effable efface effaced effacer
effaces effect effects effed effeir effeirs effendi effete effigy effing
efflux efforce effort efforts effray effrays effs effulge effuse effused
effuses efs eft eftest efts eftsoon elf elfhood elfin elfins elfish elfland
elflike elflock emf emfs enchafe endleaf enface enfaced enfaces enfant enfants
enfelon enfeoff enfever enfiled enfire enfix enfixed enfixes enflame enflesh
enfold enfolds enforce enframe enfree enfroze engraff engraft engulf engulfs
enserf enserfs enuf envyful erf eyeflap eyefold eyeful eyefuls eyelift f fa
fab fable fabled fabler fablers fables fabliau fabling fabric fabrics fabs
fabular fac facade facades face faced faceman facemen faceoff facer facers
faces facet facete faceted facets faceup facia faciae facial facials facias
faciend facies facile facing facings fack facked facking facks fact factful
factice faction factis factive factoid factor factors factory facts factual
factum factums facture facula faculae facular faculas faculty fad fadable
fadaise faddier faddish faddism faddist faddy fade faded fadedly fadein
fadeins fadeout fader faders fades fadeur fadge fadged fadges fadging fading
fadings fadlike fado fados fads fady faecal faeces faena faenas faerie faeries
faery faff faffed faffing faffs fag fagged faggery faggier fagging faggot
faggots faggoty faggy fagin fagins fagot fagoted fagoter fagots fagotti
fagotto fags fah fahlerz fahlore fahs faible faibles faikes fail failed
failing faille failles fails failure fain fained fainer fainest faining fainly
fains faint fainted fainter faintly faints fainty fair faired fairer fairest
fairies fairily fairing fairish fairly fairs fairway fairy faith faithed
faiths faitor faitors fajita fajitas fake faked fakeer fakeers faker fakers
fakery fakes fakey faking fakir fakirs fala falafel falaj falbala falcade
falcate falces falcon falcons falcula faldage fall fallacy fallal fallals
fallen faller fallers falling falloff fallout fallow fallows falls false
falsely falser falsest falsie falsies falsify falsish falsism falsity falter
falters falx fam fame famed fames famille family famine famines faming famish
famous famuli famulus fan fanac fanacs fanal fanals fanatic fanboy fanboys
fancied fancier fancies fancify fancily fancy fand fandom fandoms fane fanega
fanegas fanes fanfare fanfic fanfics fanfold fang fanga fangas fanged fangle
fangled fango fangos fangs fanion fanions fanjet fanjets fankle fankled
fankles fanlike fanned fannel fannell fannels fanner fanners fannies fanning
fanny fano fanon fanons fanos fanout fans fantad fantads fantail fantan
fantasm fantast fantasy fanteeg fantod fantods fantom fantoms fanum fanums
fanwise fanwort fanzine faqir faqirs faquir faquirs far farad faraday faradic
farads farand faraway farce farced farcer farcers farces farceur farci farcie
farcied farcies farcify farcin farcing farcy fard fardage farded fardel
fardels farding fards fare farebox fared farer farers fares farfal farfals
farfel farfels farfet farina farinas faring farinha farl farle farles farls
farm farmed farmer farmers farmery farming farmost farmout farms farness faro
faroff faros farrago farrand farrier farrow farrows farruca farse farsed
farses farside farsing fart farted farther farting fartlek farts fas fasces
fasci fascia fasciae fascial fascias fascine fascio fascism fascist fash
fashed fashery fashes fashing fashion fast fasted fasten fastens faster
fasters fastest fasti fasting fastish fastly fasts fat fatal fatally fatals
fatback fatbird fate fated fateful fates fath fathead father fathers fathom
fathoms fatidic fatigue fating fatless fatlike fatling fatly fatness fats
fatsia fatsias fatso fatsoes fatsos fatted fatten fattens fatter fattest
fattier fatties fattily fatting fattish fatty fatuity fatuous fatwa fatwah
fatwahs fatware fatwas fatwood faucal faucals fauces faucet faucets faucial
faugh faughs fauld faulds fault faulted faults faulty faun fauna faunae faunal
faunas faunist fauns faurd fautor fautors fauve fauves fauvism fauvist faux
fava favas fave favel favela favelas favella faves favism favisms favor
favored favorer favors favose favous favrile favus favuses faw fawn fawned
fawner fawners fawnier fawning fawns fawny faws fax faxed faxes faxing fay
fayed fayence fayer fayest faying fayres fays faze fazed fazenda fazes fazing
fe feague feagued feagues feal fealed fealing feals fealty fear feare feared
fearer fearers feares fearful fearing fears fease feased feases feasing feast
feasted feaster feasts feat feater featest feather featly featous feats
feature feaze feazed feazes feazing febrile fec fecal feces fecht fechted
fechter fechts fecial fecials fecit feck feckly fecks fecula feculae fecund
fed fedarie fedayee federal fedex fedexed fedexes fedora fedoras feds fee feeb
feeble feebler feebly feebs feed feedbag feedbox feeder feeders feeding
feedlot feeds feeing feel feeler feelers feeless feeling feels feer feers fees
feet feeze feezed feezes feezing fegary fegs feh fehs feign feigned feigner
feigns feijoa feijoas feint feinted feints feirie feis feist feists feisty
felafel felid felids feline felines fell fella fellah fellahs fellas fellate
felled feller fellers fellest fellies felling felloe felloes fellon fellow
fellows fells felly felon felonry felons felony felsic felsite felspar felt
felted felter felters felting felts felty felucca felwort fem female females
feme femes feminal feminie femme femmes femora femoral fems femur femurs fen
fenagle fence fenced fencer fencers fences fencing fend fended fender fenders
fending fends fendy feni fenks fenland fenman fenmen fennec fennecs fennel
fennels fennier fennish fenny fens fent fents fenuron feod feodal feodary
feods feoff feoffed feoffee feoffer feoffor feoffs fer feral ferbam ferbams
feria ferial ferias ferie ferine ferity ferlie ferlied ferlies ferly ferm
fermata fermate ferment fermi fermion fermis fermium ferms fern fernery
fernier ferning ferns ferny ferrara ferrate ferrel ferrels ferret ferrets
ferrety ferric ferried ferries ferrite ferrous ferrugo ferrule ferrum ferrums
ferry fertile ferula ferulae ferulas ferule feruled ferules fervent fervid
fervor fervors fes fescue fescues fess fesse fessed fesses fessing fest festa
festal festals fester festers festive festoon fests fet feta fetal fetas fetch
fetched fetcher fetches feted fetial fetials fetich fetiche fetid fetidly
feting fetish fetlock fetor fetors fets fetta fettas fetted fetter fetters
fetting fettle fettled fettler fettles fetus fetuses fetwa fetwas feu feuar
feuars feud feudal feudary feuded feuding feudist feuds feued feuing feus
fever fevered fevers few fewer fewest fewmet fewmets fewness fewter fey feyer
feyest feyly feyness fez fezes fezzed fezzes fezzy ff fiacre fiacres fiar
fiars fiaschi fiasco fiascos fiat fiated fiating fiats fiaunt fib fibbed
fibber fibbers fibbery fibbing fiber fibered fibers fibril fibrils fibrin
fibrins fibro fibroid fibroin fibroma fibros fibrose fibrous fibs fibster
fibula fibulae fibular fibulas fice fices fiche fiches fichu fichus ficin
ficins fickle fickler fickly fico ficoes ficos fictile fiction fictive fictor
ficus ficuses fid fiddle fiddled fiddler fiddles fiddley fiddly fide fideism
fideist fidge fidged fidges fidget fidgets fidgety fidging fidibus fido fidos
fids fie fief fiefdom fiefs field fielded fielder fields fiend fiends fient
fierce fiercer fiere fieres fierier fierily fiery fies fiesta fiestas fife
fifed fifer fifers fifes fifing fifteen fifth fifthly fifths fifties fifty fig
figbird figged figgery figging fight fighter fights figment figo figos figs
figural figure figured figurer figures figwort fil fila filabeg filacer filar
filaree filaria filasse filazer filbert filch filched filcher filches file
filed filemot filer filers files filet filets filfot filfots filial filiate
filibeg filing filings fill fille filled filler fillers filles fillet fillets
fillies filling fillip fillips fillo fillos fills filly film filmdom filmed
filmer filmers filmi filmic filmier filmily filming filmis filmish films
filmset filmy filo filos filose fils filses filter filters filth filths filthy
filum fimble fimbles fimbria fin finable finagle final finale finales finalis
finally finals finance finback finca fincas finch finched finches find finder
finders finding finds fine fined fineish finely finer finers finery fines
finesse finest finfish finfoot fingan fingans finger fingers fini finial
finials finical finicky finikin fining finings finis finises finish finite
finites finjan finjans fink finked finking finks finless finlike finmark
finnac finnack finnacs finnan finnans finned finner finners finnier finning
finnock finnsko finny fino finos fins finsko fiord fiords fiorin fiorins
fipple fipples fique fiques fir fire firearm firebox firebug fired firedog
firefly firelit fireman firemen firepan firepot firer firers fires firing
firings firkin firkins firlot firlots firm firman firmans firmed firmer
firmers firmest firming firmly firms firn firns firrier firring firry firs
first firstly firsts firth firths fisc fiscal fiscals fiscs fisgig fisgigs
fish fished fisher fishers fishery fishes fisheye fishful fishgig fishier
fishify fishily fishing fishnet fishway fishy fisk fisks fissate fissile
fission fissive fissure fist fisted fistful fistic fisting fists fistula fisty
fit fitch fitches fitchet fitchew fitchy fitful fitly fitment fitness fitout
fits fitt fitte fitted fitter fitters fittes fittest fitting fitts five
fivebar fivepin fiver fivers fives fix fixable fixate fixated fixates fixatif
fixed fixedly fixer fixers fixes fixing fixings fixit fixity fixive fixt
fixture fixup fixure fixures fiz fizgig fizgigs fizz fizzed fizzer fizzers
fizzes fizzgig fizzier fizzily fizzing fizzle fizzled fizzler fizzles fizzy
fjeld fjelds fjord fjordic fjords fl flab flabby flabs flaccid flack flacked
flacker flacket flacks flacon flacons flag flagged flagger flaggy flagman
flagmen flagon flagons flags flail flailed flails flair flairs flak flake
flaked flaker flakers flakes flakey flakier flakily flaking flaks flaky flam
flamage flambee flambes flame flamed flamen flamens flamer flamers flames
flamfew flamier flaming flammed flams flamy flan flanch flanes flange flanged
flanger flanges flank flanked flanken flanker flanks flannel flans flap
flapped flapper flappy flaps flare flared flares flareup flaring flary flaser
flasers flash flashed flasher flashes flashy flask flasket flasks flat flatbed
flatcap flatcar flatlet flatly flatout flats flatted flatten flatter flattie
flattop flatus flaught flaunch flaunt flaunts flaunty flauta flautas flavin
flavine flavins flavone flavor flavors flavory flaw flawed flawier flawing
flawn flawns flaws flawy flax flaxen flaxes flaxier flaxy flay flayed flayer
flayers flaying flays fld flea fleabag fleam fleams fleapit fleas fleck
flecked flecker flecks flecky fled fledge fledged fledges fledgy flee fleece
fleeced fleecer fleeces fleech fleecy fleeing fleer fleered fleerer fleers
flees fleet fleeted fleeter fleetly fleets fleme flemes fleming flemish flench
flense flensed flenser flenses flesh fleshed flesher fleshes fleshly fleshy
fletch fletton fleuret fleuron fleury flew flewed flews flex flexed flexes
flexile flexing flexion flexor flexors flexure fley fleyed fleying fleys flic
flick flicked flicker flicks flics flied flier fliers flies fliest flight
flights flighty flimp flimped flimps flimsy flinch flinder fling flinger
flings flint flinted flints flinty flip flipped flipper flippy flips flir
flirs flirt flirted flirter flirts flirty flisk flisked flisks flisky flit
flitch flite flited flites fliting flits flitted flitter flivver flix flixes
float floated floatel floater floats floaty floc flocced flocci floccus flock
flocked flocks flocky flocs floe floes flog flogged flogger flogs flokati
flong flongs flood flooded flooder floods flooey flooie floor floored floorer
floors floosie floosy floozie floozy flop flopped flopper floppy flops flor
flora florae floral florals floras floreat floret florets florid florin
florins florist floruit flory flosh floshes floss flossed flosser flosses
flossie flossy flota flotage flotant flotas flote flotel flotels flotsam
flounce flouncy flour floured flours floury flout flouted flouter flouts flow
flowage flowed flower flowers flowery flowing flown flows flt flu fluate flub
flubbed flubber flubdub flubs flue flued fluence fluency fluent fluents fluer
flueric flues fluey fluff fluffed fluffer fluffs fluffy flugel flugels fluid
fluidal fluidic fluidly fluids fluke fluked flukes flukey flukier flukily
fluking fluky flume flumed flumes fluming flummox flump flumped flumps flung
flunk flunked flunker flunkey flunkie flunks flunky fluor fluoric fluorid
fluorin fluors flurry flus flush flushed flusher flushes flushy fluster flute
fluted fluter fluters flutes flutey flutier flutina fluting flutist flutter
fluty fluvial flux fluxed fluxes fluxing fluxion fluxive fluyt fluyts fly
flyable flyaway flyback flybane flybelt flyblew flyblow flyboat flybook flyboy
flyboys flyby flybys flyer flyers flyfish flyflap flying flyings flyleaf
flyless flyman flymen flyoff flyoffs flyover flypast flype flyped flypes
flyping flysch flyswat flyte flyted flytes flytier flyting flytrap flyway
flyways fm fo foal foaled foaling foals foam foamed foamer foamers foamier
foamily foaming foams foamy fob fobbed fobbing fobs focal focally foci focus
focused focuser focuses fodder fodders fodgel foe foehn foehns foeman foemen
foes foetal foetus fog fogash fogbank fogbow fogbows fogdog fogdogs fogey
fogeys foggage fogged fogger foggers foggier foggily fogging foggy foghorn
fogie fogies foglamp fogle fogles fogless fogman fogmen fogram fograms fogs
fogy fogydom fogyish fogyism foh fohs foible foibles foid foil foiled foiling
foilist foils foin foined foining foins foison foisons foist foisted foister
foists fol folacin folate folates fold folded folder folders folding foldout
folds foldup foldups foley foleys folia foliage foliar foliate folic folie
folio folioed foliole folios foliose folious folium foliums folk folkie
folkier folkies folkish folkmot folks folksy folkway folky foll folles follies
follis follow follows folly foment foments fomes fomite fomites fon fond fonda
fondant fondas fonded fonder fondest fonding fondle fondled fondler fondles
fondly fonds fondu fondue fondued fondues fondus fone fonly fons font fontal
fontina fontlet fonts foo foobar food foodful foodie foodies foodism foods
foody fool fooled foolery fooling foolish fools foon foons foos foot footage
footbag footbar footbed footboy footed footer footers footie footier footies
footing footle footled footler footles footlet footman footmen footpad footrot
foots footsie footsy footway footy fooyung foozle foozled foozler foozles fop
fopling fopped foppery fopping foppish fops for fora forage foraged forager
forages foram foramen forams forane foray forayed forayer forays forb forbad
forbade forbare forbear forbid forbids forbode forbore forbs forby forbye
force forced forceps forcer forcers forces forcing ford forded fordid fording
fordo fordoes fordone fords fore forearm forebay foreby forebye forecar
foreday foredid foredo forego foregut foreign forel forelay foreleg forelie
forels foreman foremen forepaw foreran forerun fores foresaw foresay foresee
forest forests foretop forever forfair forfear forfeit forfend forfex forgat
forgave forge forged forger forgers forgery forges forget forgets forging
forgive forgo forgoer forgoes forgone forgot forhent forint forints fork
forked forker forkers forkful forkier forking forks forky forlana forlese
forlore forlorn form formal formals formant format formate formats forme
formed formee former formers formes formful formic formica forming formol
formols forms formula formyl formyls fornent fornix forpet forpets forpine
forpit forpits forrad forrit forsake forsay forslow forsook fort forte forted
fortes forth forthy forties fortify forting fortis fortlet forts fortune forty
forum forums forward forwarn forwent forwhy forworn forzati forzato foss fossa
fossas fossate fosse fossed fosses fossick fossil fossils fossor fossors
fossula foster fosters fother fothers fou foud foudrie fouds fougade fought
foughty foul foulard foulder fouled fouler foulers foulest fouling foully
fouls foumart found founded founder foundry founds fount founts four fourgon
fours fourth fourths foussa foussas fousty fouter fouters fouth fovea foveae
foveal foveas foveate foveola foveole fowl fowled fowler fowlers fowling
fowlpox fowls fox foxed foxes foxfire foxfish foxhole foxhunt foxier foxiest
foxily foxing foxings foxlike foxship foxskin foxtail foxtrot foxy foy foyer
foyers foys fozier foziest fozy fp fps fr fra frabbit fracas frack fracked
fracks fract fractal fracted fracti fracts fractur fractus frae frag fragged
fragger fragile fragor fragors frags frail frailer frailly frails frailty
fraise fraised fraises fraktur frame framed framer framers frames framing
franc francs franion frank franked franker frankly franks frantic franzy frap
frapped frappes fraps fras frass frasses frat fratch fratchy frate frater
fraters fratery frati fratry frats frau fraud frauds fraught fraus fray frayed
fraying frays frazil frazils frazzle freak freaked freaks freaky freckle
freckly free freebee freebie freed freedom freeing freely freeman freemen
freenet freer freers frees freesia freest freet freets freety freeway freeze
freezer freezes freight freit freits fremd fremds frena french frenemy frenne
frenula frenum frenums frenzy freq fresco frescos fresh freshed freshen
fresher freshes freshet freshly fresnel fress fressed fresser fresses fret
fretful fretman fretmen frets fretsaw fretted fretter fretty friable friand
friande friar friarly friars friary fribble fridge fridges fried friend
friends frier friers fries frieze friezed friezes frig frigate frigged frigger
fright frights frigid frigs frijol frijole frill frilled friller frills frilly
fringe fringed fringes fringy fripon fripons fripper frippet fris frisbee
frisees frises friseur frisian frisk friska friskas frisked frisker frisket
frisks frisky frisson frist frisure frit frites fritfly frith friths frits
fritt fritted fritter fritts friture fritz fritzes frivol frivols frize frized
frizer frizers frizes frizing frizz frizzed frizzer frizzes frizzle frizzly
frizzy fro frock frocked frocks froe froes frog frogbit frogeye frogged froggy
froglet frogman frogmen frogs froise froises frolic frolics from fromage frond
fronded fronds frons front frontal fronted fronter frontes fronton fronts
frore frorn frory fros frosh frost frosted frosts frosty froth frothed frother
froths frothy froughy frounce frouzy frow froward frown frowned frowner frowns
frows frowst frowsts frowsty frowsy frowy frowzy froze frozen frt fructan
fructed frug frugal frugged frugs fruit fruited fruiter fruits fruity frump
frumps frumpy frust frusta frusts frustum frutex frutify fry fryable fryer
fryers frying fryings frypan frypans fs ft fth ftp ftped ftpers ftping ftps
fub fubar fubbed fubbery fubbing fubby fubs fubsier fubsy fuchsia fuchsin fuci
fuck fucked fucker fuckers fucking fuckoff fucks fuckup fuckups fucoid fucoids
fucose fucoses fucous fucus fucused fucuses fud fuddies fuddle fuddled fuddler
fuddles fuddy fudge fudged fudges fudging fuds fuehrer fuel fueled fueler
fuelers fueling fuelled fuels fuero fueros fufu fufus fug fugal fugally fugato
fugatos fugged fuggier fuggily fugging fuggy fugie fugies fugio fugios fugle
fugled fugles fuglier fugling fugly fugs fugu fugue fugued fugues fuguing
fuguist fugus fuhrer fuhrers fuji fujis fulcra fulcrum fulfil fulfill fulfils
fulgent fulgid fulgor fulham fulhams full fullage fullam fullams fullan
fullans fulled fuller fullers fullery fullest fulling fullish fulls fully
fulmar fulmars fulmine fulness fulsome fulvid fulvous fum fumado fumados
fumage fumages fumaric fumble fumbled fumbler fumbles fume fumed fumer fumers
fumes fumet fumets fumette fumetti fumetto fumier fumiest fuming fumous fums
fumuli fumulus fumy fun functor fund funded funder funders fundi fundic fundie
fundies funding funds fundus fundy funeral funest funfair funfest fung fungal
fungals fungi fungic fungo fungoes fungoid fungous fungs fungus funicle funk
funked funker funkers funkia funkias funkier funkily funking funks funky
funned funnel funnels funner funnest funnier funnies funnily funning funny
funs funster fur fural furan furane furanes furans furbish furcal furcate
furcula furcule fureur furfur furfurs furies furioso furious furl furlana
furled furler furlers furless furling furlong furls furmety furmity furn
furnace furnish furo furol furole furor furors furos furphy furred furrier
furrily furring furrow furrows furrowy furry furs furth further furtive fury
furze furzes furzier furzy fusain fusains fusaria fusarol fusc fuscous fuse
fusebox fused fusee fusees fusel fusels fuses fusible fusibly fusil fusile
fusilli fusils fusing fusion fusions fuss fussed fusser fussers fusses fussier
fussily fussing fusspot fussy fust fusted fustet fustets fustian fustic
fustics fustier fustily fusting fustoc fustocs fusts fusty fusuma fut futchel
futharc futhark futhorc futhork futile futon futons futtock futural future
futures futz futzed futzes futzing fuze fuzed fuzee fuzees fuzes fuzil fuzils
fuzing fuzz fuzzbox fuzzed fuzzes fuzzier fuzzily fuzzing fuzzy fwd fwy fy
fyce fyces fyke fykes fylfot fylfots fynbos fyrd fyrds fys fytte fyttes
gabfest gadfly gaff gaffe gaffed gaffer gaffers gaffes gaffing gaffs gainful
gallfly ganef ganefs ganof ganofs garfish gashful gasify gaufer gaufers
gauffer gazeful gemfish geofact gif gift gifted gifting gifts giraffe gladful
gleeful gliff gliffs glorify glowfly goaf goafs gofer gofers goff goffed
goffer goffers goffing goffs golf golfed golfer golfers golfing golfs gonef
gonefs gonif goniff goniffs gonifs gonof gonofs goof goofed goofier goofily
goofing goofs goofy goutfly graft grafted grafter grafts gratify grayfly grief
griefs griff griffe griffes griffin griffon griffs grift grifted grifter
grifts groof groofs grouf groufs gruff gruffed gruffer gruffly gruffs gruffy
grufted guff guffaw guffaws guffie guffies guffs gulf gulfed gulfier gulfing
gulfs gulfy gunfire gustful gutful gutsful haaf haafs haff haffet haffets
haffit haffits haffs hafis hafiz hafizes hafnium haft haftara hafted hafter
hafters hafting hafts hagfish half halfa halfas halfen halfs halfway halfwit
handful handoff harmful hateful hatful hatfuls hatsful hayfork hayloft headful
heedful heft hefted hefter hefters heftier heftily hefting hefts hefty heifer
heifers helpful henwife hereof herself hf himself hisself hogfish hoof hoofed
hoofer hoofers hoofing hoofrot hoofs hopeful hopoff hornful horrify hotfoot
howf howff howffs howfs huff huffcap huffed huffer huffers huffier huffily
huffing huffish huffs huffy humf humfed humfing humfs humify hurtful hushful
huswife icefall icefish icefloe iconify if iff iffier iffiest iffy ifs ignify
imperf impf indef indraft inf infall infalls infame infamed infames infamy
infancy infant infanta infante infants infarct infare infares infauna infaust
infect infects infelt infeoff infer inferno infers infest infests infidel
infield infight infill infills infimum infin infirm infirms infix infixed
infixes inflame inflate inflect inflesh inflict inflow inflows influx info
infold infolds inforce inform informs infos infra infract infula infulae
infuse infused infuser infuses ingraft ingulf ingulfs inkfish insofar introfy
ireful itself jarful jarfuls jarsful jawfall jawfoot jefe jefes jeff jeffed
jeffing jeffs jellify jeofail jestful jetfoil jetful jetfuls jewfish jiff
jiffies jiffs jiffy jollify joyful jugful jugfuls jugsful jumpoff justify kaf
kaffir kaffirs kafila kafilas kafir kafirs kafs kaftan kaftans kaif kaifs
kalif kalifs keef keefs kef keffel keffels kefir kefirs kefs kenaf kenafs kerf
kerfed kerfing kerfs khaf khafs khalifa kharif kharifs kickoff kief kiefs kif
kifs kinfolk kissoff kistful kloof kloofs knife knifed knifer knifers knifes
knifing koff koffs kofta koftgar konfyt konfyts kraft krafts kufiyah ladify
ladyfly ladyfy laff laffs lampfly lapful lapfuls lauf laufs lawful layoff
layoffs leadoff leaf leafage leafbud leafed leafery leafier leafing leaflet
leafs leafy lefse lefses left lefte lefter leftest leftie lefties leftish
leftism leftist lefts lefty lenify letoff lief liefer liefest liefly liefs
life lifeful lifer lifers lifeway lift liftboy lifted lifter lifters lifting
liftman liftmen liftoff lifts lignify liquefy liquify listful lithify loaf
loafed loafer loafers loafing loafs lobefin lockful loft lofted lofter lofters
loftier loftily lofting lofts lofty logoff logoffs loof loofa loofah loofahs
loofas loofs lowlife lubfish lucifer luff luffa luffas luffed luffing luffs
lungful lustful lutfisk madefy maffia maffias maffick maffled mafflin mafia
mafias mafic mafiosi mafioso maftir maftirs magnify malefic malfed manful
manuf massif massifs mastful mastiff mayfly mazeful medfly megafog menfolk
mercify merfolk metif metifs metrify mf mfd mfg mfr mfrs micrify midlife
midriff midwife miff miffed miffier miffily miffing miffs miffy milf milfoil
milfs mindful minify mirific misfall misfare misfed misfeed misfile misfire
misfit misfits misform misfuel mistful moanful modify mofette mollify monofil
mortify motif motific motifs mouflon mudfish mudflap mudflat mudflow muff
muffed muffin muffing muffins muffish muffle muffled muffler muffles muffs
muflon muflons mufti muftis mugful mugfuls mummify mundify munify museful
myself mystify mythify naff naffed naffer naffest naffing naffly naffs naif
naifs nakfa nakfas nazify neafe neafes neaffe neaffes needful nef nefast nefs
neif neifs nestful netful netfuls nidify nief niefs nife niff niffer niffers
niffier niffs niffy niftier nifties niftily nifty nigrify nitrify nonfact
nonfan nonfans nonfarm nonfat nonfood nonfuel nonlife nonself notify nuff
nuffin nullify nyaff nyaffed nyaffs oaf oafish oafs oakleaf oarfish octofid
odorful of ofay ofays off offal offals offbeat offcast offcome offcut offcuts
offed offend offends offense offer offered offeree offerer offeror offers
offhand office officer offices offing offings offish offkey offline offload
offpeak offput offputs offramp offs offscum offset offsets offside offsite
offtake offward oflag oflags oft often oftener ofter oftest oldwife olefin
olefine olefins olfact olfacts omnific omnify onefold oneself onfall onfalls
onflow oof oofs ooftish oofy opacify orf orfe orfes orfray orfrays orfs
orifice ossific ossify ourself outface outfall outfast outfawn outfeel outfelt
outfind outfire outfish outfit outfits outflew outflow outfly outfool outfoot
outfox overfar overfat overfed overfit overfly oviform oxford oxfords pacific
pacify pageful pailful painful palfrey palmful panfish panfry panful panfuls
parafle parfait payfone payoff payoffs peafowl pelf pelfs penfold penful
penfuls pepful perfay perfays perfect perfidy perfin perfins perform perfume
perfumy perfuse pestful petrify pf pfenig pfenigs pfennig pfft pfui piaffe
piaffed piaffer piaffes pickoff piefort piffero piffle piffled piffler piffles
pigfeed pigfish pilaf pilaff pilaffs pilafs pilfer pilfers pinfire pinfish
pinfold pipeful pitfall pithful pitiful plafond playful playoff plebify
plotful pluff pluffed pluffs pluffy pokeful pomfret pontiff pontify poof poofs
pooftah poofter poofy popoff popoffs porifer positif postfix potful potfuls
pouf poufed pouff pouffe pouffed pouffes pouffs pouffy poufs pouftah poufter
poutful pref prefab prefabs preface prefade prefect prefer prefers prefile
prefire prefix preform prefund preif preife preifes preifs prelife presift
preyful prof proface profane profess proffer profile profit profits proform
profs profuse proof proofed proofer proofs prosify psf puff puffed puffer
puffers puffery puffier puffily puffin puffing puffins puffs puffy pulpify
pupfish purfle purfled purfler purfles purfly purify pushful putoff putoffs
putrefy quaff quaffed quaffer quaffs qualify quiff quiffs quoif quoifed quoifs
rackful rafale rafales raff raffia raffias raffish raffle raffled raffler
raffles raffs raft rafted rafter rafters rafting raftman raftmen rafts rageful
ragfish rakeoff ramify rarefy rarify ratafee ratafia ratfink ratfish ratify
reaffix rebuff rebuffs rectify redefy redfin redfins redfish redraft reedify
reef reefed reefer reefers reefier reefing reefs reefy ref reface refaced
refaces refall refalls refect refects refed refeed refeeds refeel refeels
refel refell refels refelt refence refer referee refers reffed reffing reffo
reffos refight refile refiled refiles refill refills refilm refilms refind
refinds refine refined refiner refines refire refired refires refit refits
refix refixed refixes refl reflag reflags reflate reflect reflet reflets
reflew reflex reflies refloat reflood reflow reflown reflows reflux refly
refocus refold refolds refoot refoots reforge reform reforms refound refract
refrain reframe refresh refried refries refront refroze refry refs reft refuel
refuels refuge refuged refugee refuges refugia refund refunds refusal refuse
refused refuser refuses refutal refute refuted refuter refutes regraft reif
reified reifier reifies reifs reify relief reliefs reoffer reproof reroof
reroofs resift resifts restaff restful restiff restuff returf returfs reunify
rif rife rifely rifer rifest riff riffed riffing riffle riffled riffler
riffles riffs rifle rifled rifler riflers riflery rifles rifling riflip
riflips rifs rift rifted rifting rifts rifty rimfire ripoff ripoffs riskful
rolf rolfed rolfer rolfers rolfing rolfs roof roofed roofer roofers roofie
roofies roofing roofs rooftop roofy roomful rotifer rubefy rubify ruboff
ruboffs rueful ruff ruffe ruffed ruffes ruffian ruffin ruffing ruffle ruffled
ruffler ruffles ruffly ruffs rufiyaa rufous runflat runoff runoffs russify
ruthful ryfe sackful sacrify safari safaris safe safely safer safes safest
safety saffian saffron safrol safrole safrols salfern salify salsify saltfat
samfoo samfoos samfu samfus sandfly sanify sapful sarafan sarkful satisfy
sawfish sawfly scaff scaffie scaffs scarf scarfed scarfer scarfs scarify
sclaff sclaffs scliff scliffs scoff scoffed scoffer scoffs scorify scruff
scruffs scruffy scuff scuffed scuffer scuffle scuffs scuffy scuft scufts scurf
scurfs scurfy seafoam seafolk seafood seafowl sealift seawife sebific seif
seifs self selfdom selfed selfie selfies selfing selfish selfism selfist selfs
selloff semifit sendoff serafin serf serfage serfdom serfish serfs serif
serifed serifs setoff setoffs sexfid sexfoil sf sferics sfumato shadfly
shadoof shaduf shadufs shaft shafted shafter shafts sharif sharifs sheaf
sheafed sheafs sheafy shelf shelfed shelfy shereef sherif sheriff sherifs
shift shifted shifter shifts shifty shipful shofar shofars shoofly shopful
showoff shrift shrifts shroff shroffs shuffle shufti shufty shutoff sifaka
sifakas siffle siffled siffles sift sifted sifter sifters sifting sifts
sighful signify signoff sinful sitfast sixfold skelf skelfs skepful skiff
skiffed skiffle skiffs skilful skinful sluff sluffed sluffs smurf smurfed
smurfs snaffle snafu snafued snafus snarf snarfed snarfs sniff sniffed sniffer
sniffle sniffly sniffs sniffy snift snifted snifter snifts snifty snuff
snuffed snuffer snuffle snuffly snuffs snuffy sobful sofa sofabed sofar sofars
sofas sofer soferim soffit soffits sofrito soft softa softas soften softens
softer softest softie softies softish softly softs softy solfa solfaed solfas
songful soulful sowf sowfed sowff sowffed sowffs sowfing sowfs specif specify
spiff spiffed spiffs spiffy spinoff spliff spliffs spoffy spoof spoofed
spoofer spoofs spoofy sportif squiff squiffy staff staffed staffer staffs
stiff stiffed stiffen stiffer stiffly stiffs stifle stifled stifler stifles
stopoff strafe strafed strafer strafes straff straffs strife strifes strift
strifts stuff stuffed stuffer stuffs stuffy stupefy subfeu subfeus subfile
subfix subfusc subfusk suffari suffect suffer suffers suffete suffice suffix
suffuse sulfa sulfas sulfate sulfid sulfide sulfids sulfite sulfo sulfone
sulfur sulfurs sulfury sunfast sunfish sunroof surf surface surfed surfeit
surfer surfers surfie surfier surfies surfing surfman surfmen surfs surfy
swarf swarfed swarfs swayful swift swifted swifter swiftie swiftly swifts
synfuel tabefy tackify tactful taffeta taffety taffia taffias taffies taffy
tafia tafias tailfan tailfin takeoff taleful tankful tariff tariffs tartufe
tearful teemful teenful teeoff teeoffs tef teff teffs teflon teflons tefs
telefax telfer telfers telford tenfold tentful tepefy terefa terefah terf
terrify testify theft thefts thereof thief thoft thofts thrift thrifts thrifty
thurify thyself tiff tiffany tiffed tiffin tiffing tiffins tiffs tifosi tifoso
tift tifted tifting tifts tinfoil tinful tinfuls tipoff tipoffs tipsify titfer
titfers toff toffee toffees toffies toffish toffs toffy tofore toft tofts tofu
tofus tofutti toilful tomfool topful topfull torpefy torrefy torrify traffic
transf trayful trefa trefah trefoil treif triff triffic triffid trifid trifle
trifled trifler trifles trifold trifoly triform troffer truffe truffes truffle
tubeful tubfast tubfish tubful tubfuls tubifex tufa tufas tuff tuffet tuffets
tuffs tufoli tuft tufted tufter tufters tuftier tuftily tufting tufts tufty
tumefy tuneful turf turfed turfen turfier turfing turfite turfman turfmen
turfs turfski turfy turnoff twelfth twifold twofer twofers twofold twyfold
typify ufo ufology ufos uglify uhf uncleft uncuff uncuffs undeaf undeify
unfact unfacts unfaded unfair unfaith unfaked unfamed unfancy unfazed unfed
unfeed unfelt unfence unfeued unfiled unfine unfired unfirm unfit unfitly
unfits unfix unfixed unfixes unfixt unflesh unflush unfold unfolds unfond
unfool unfools unform unforms unfound unfree unfreed unfrees unfrock unfroze
unfumed unfunny unfurl unfurls unfused unfussy uniface unific unified unifier
unifies uniform unify unoften unroof unroofs unsafe unsafer unself unselfs
unshift unsoft unturf unturfs updraft upfield upfill upfills upfling upflow
upflows upflung upfold upfolds upfront upfurl upfurls uplift uplifts upshift
upwaft upwafts urnful urnfuls useful vatful vatfuls venefic verbify verify
versify vhf vialful vifda vifdas vilify vinify vitrify vivific vivify vlf
waeful wafer wafered wafers wafery waff waffed waffie waffies waffing waffle
waffled waffler waffles waffly waffs waft waftage wafted wafter wafters
wafting wafts wafture waif waifed waifing waifish waifs wailful wakeful wakf
wamefou wameful waqf warfare warwolf waveoff wayfare webfed webfeet webfoot
weft weftage wefte wefted weftes wefting wefts welfare wharf wharfed wharfie
wharfs wheft whereof whf whiff whiffed whiffer whiffet whiffle whiffs whiffy
whift whifts whoof whoofed whoofs wife wifed wifedom wifely wifes wifie wifies
wifing wiftier wifty wileful wilful willful wishful wistful witloof woeful
woful wofully wolf wolfed wolfer wolfers wolfing wolfish wolfkin wolfram wolfs
woof woofed woofer woofers woofing woofs woofter woofy woolfat workful xerafin
xref xrefs yaff yaffed yaffing yaffle yaffles yaffs yfere yoof yuft yuppify
zaffar zaffars zaffer zaffers zaffir zaffirs zaftig zarf zarfs zealful zestful
ziff ziffs zincify zinkify zoeform zoftig zombify zuffoli zuffolo zufoli
zufolo zurf zurfs
END
@M_words = split ' ', <<'END';
abamp abamps abdomen abeam ableism abloom abmho abmhos abohm abohms aboma
abomas abomasa abomasi abram abrim abysm abysmal abysms academe academy
acclaim accompt acetum acetums aciform acmatic acme acmes acmic acmite acmites
acromia acronym acumen acumens adamant addeem addoom adeem adeemed adeems
adenoma adermin adharma adman admass admen admin admins admiral admire admired
admirer admires admit admits admix admixed admixes admixt adsum adwoman
adwomen adytum aechmea aecium affirm affirms aflame aftmost agama agamas
agamete agami agamic agamid agamids agamies agamis agamoid agamous agamy
ageism ageisms agemate agendum agism agisms agleam agma agmas agname agnamed
agnames agnomen ahem ahems ahimsa ahimsas aidman aidmen ailment aim aimed
aimer aimers aimful aiming aimless aims airmail airman airmen airtime akimbo
alameda alamo alamode alamort alamos alarm alarmed alarms alarum alarums album
albumen albumin albums alchemy alchymy alembic algum algums aliform aliment
alimony alisma alismas allium alliums allonym alma almah almahs almain almanac
almas alme almeh almehs almemar almery almes almirah almner almners almond
almonds almondy almoner almonry almost almous alms almsman almsmen almuce
almuces almud almude almudes almuds almug almugs alodium alum alumin alumina
alumine alumins alumish alumium alumna alumnae alumni alumnus alums alyssum am
ama amabile amadou amadous amah amahs amain amalgam amanita amarant amarna
amas amass amassed amasser amasses amate amated amates amateur amating amation
amative amatol amatols amatory amauti amautik amautis amaze amazed amazes
amazing amazon amazons ambage ambages amban ambans ambari ambaris ambary
ambassy ambatch ambeer ambeers amber ambers ambery ambient ambit ambits
ambitty amble ambled ambler amblers ambles ambling ambo amboina ambones ambos
amboyna ambries ambroid ambry ambsace ambush ameba amebae ameban amebas
amebean amebic ameboid ameer ameers amelia amen amenage amend amende amended
amender amends amene amened amener amenest amening amenity amens ament amenta
amental amentia aments amentum amerce amerced amercer amerces amesace ami amia
amiable amiably amias amice amices amici amicus amid amidase amide amides
amidic amidin amidine amidins amido amidol amidols amidone amids amidst amie
amies amiga amigas amigo amigos amildar amimia amin amine amines aminic
aminity amino amins amir amirate amirs amis amiss amities amity amla amlas
amman ammans ammeter ammine ammines ammino ammiral ammo ammon ammonal ammonia
ammonic ammono ammons ammos amnesia amnesic amnesty amnia amnic amnio amnion
amnions amnios amniote amoeba amoebae amoebas amoebic amok amoks amole amoles
amomum amomums among amongst amoral amorant amorce amorces amoret amorets
amorini amorino amorism amorist amorosa amoroso amorous amort amosite amotion
amount amounts amour amours amove amp ampassy amped ampere amperes amphora
amping ample ampler amplest amplify amply ampoul ampoule amps ampul ampule
ampules ampulla ampuls amputee amreeta amrit amrita amritas amrits amt amtman
amtmans amtrac amtrack amtracs amu amuck amucks amulet amulets amus amuse
amused amuser amusers amuses amusia amusias amusing amusive amygdal amyl
amylase amylene amylic amyloid amylose amyls amylum amylums anadem anadems
anaemia anaemic anagram anatomy ancome ancomes anemia anemias anemic anemone
angioma anim anima animal animals animas animate animato anime animes animi
animis animism animist animus anomaly anomia anomias anomic anomics anomie
anomies anomy anonym anonyma anonyms anosmia anosmic anthem anthems antijam
antiman antonym antrum antrums anymore anytime apedom apeman apemen apism
aplomb aplombs apogamy apomict apothem apozem apozems arame arames aramid
aramids arcanum arm armada armadas armband armed armer armers armet armets
armful armfuls armhole armies armiger armil armilla armils arming armings
armless armlet armlets armlike armload armlock armoire armor armored armorer
armors armory armpit armpits armrest arms armsful armure armures army aroma
aromas artsman arum arums asarum asarums ascoma ashame ashamed ashman ashmen
ashram ashrama ashrams asmear asrama asramas assume assumed assumer assumes
asteism asthma asthmas aswarm aswim asylum asylums ataman atamans atavism
atemoya atheism atimy atm atma atman atmans atmas atom atomic atomics atomies
atomism atomist atomize atoms atomy atrium atriums attempt augment aumail
aumails aumbry aumil aumils aurum aurums ausform autism autisms automan
automat automen autonym autumn autumns autumny aviform awesome awmous axeman
axemen axiom axioms axman axmen axoneme azimuth azym azyme azymes azymite
azymous azyms baalim baalism babudom babuism baculum badman badmash badmen
bagman bagmen bagworm ballium balm balmier balmily balms balmy balsam balsams
balsamy bam bambini bambino bamboo bamboos bammed bamming bams bantam bantams
baptism barium bariums barm barmaid barman barmen barmie barmier barmkin barms
barmy barroom baseman basemen basmati bathmat bathmic batman batmen batsman
batsmen bayamo bayamos bayman baymen bazooms bdrm beadman beadmen beam beamed
beamer beamers beamier beamily beaming beamish beamlet beams beamy becalm
becalms became becharm become becomes becrime bedamn bedamns bedeman bedemen
bedim bedims bedlam bedlamp bedlams bedmate bedroom bedtime bedumb bedumbs
beebalm beermat begem begems begloom begrim begrime begrims begum begums
belamy beldam beldame beldams bellman bellmen beltman bema bemadam bemas
bemata bemazed bemean bemeans bemire bemired bemires bemist bemists bemix
bemixed bemixes bemixt bemoan bemoans bemock bemocks bemoil bemuse bemused
bemuses bename benamed benames benempt benomyl benumb benumbs bergama berhyme
berime berimed berimes berm berme bermed bermes berming berms berseem beseem
beseems beshame beslime besmear besmile besmoke besmut besmuts besom besomed
besoms beswarm beteem beteeme beteems bethumb bethump betime betimes betrim
betrims bevomit beworm beworms biform bigamy bigtime bilimbi billman billmen
bima bimah bimahs bimanal bimas bimbo bimboes bimbos bimetal bimodal bimorph
binman binmen biofilm bioherm biomass biome biomes bionomy biprism birdman
birdmen bireme biremes bismar bismars bismuth bitmap bitmaps bitumed bitumen
bivium biviums blam blame blamed blamer blamers blames blaming blammo blams
blellum blemish blimey blimeys blimies blimp blimped blimps blimy bloom
bloomed bloomer blooms bloomy blossom bluegum blume blumed blumes bluming
boatman boatmen bogyism bogyman bogymen bohemia bohrium boma bomas bomb
bombard bombast bombax bombe bombed bomber bombers bombes bombing bomblet
bombo bombora bombos bombs bombyx bonamia bondman bondmen bonism bookman
bookmen boom boombox boomed boomer boomers boomier booming boomkin boomlet
booms boomy boredom bosom bosomed bosoms bosomy bossdom bossism bottom bottoms
bowman bowmen boxroom bpm brahma brahmas brahmin bramble brambly brame bream
breamed breams brecham bregma brim brimful briming brimmed brimmer brims
bromal bromals bromate brome bromes bromic bromid bromide bromids bromin
bromine bromins bromism bromize brommer bromo bromos broom broomed brooms
broomy brumal brumby brume brumes brumous brutism bruxism buckram budmash
budworm bulimia bulimic bulimus bulimy bum bumalo bumbag bumbags bumbee bumble
bumbled bumbler bumbles bumbo bumboat bumbos bumelia bumf bumfs bumkin bumkins
bummalo bummed bummel bummels bummer bummers bummest bumming bummock bump
bumped bumper bumpers bumph bumphs bumpier bumpily bumping bumpkin bumpoff
bumps bumpy bums bunkum bunkums bushman bushmen busman busmen butment buxom
buxomer buxomly byname bynames byreman byremen byroom bytime cabman cabmen
cabomba caconym cadmic cadmium caecum caeoma caeomas caimac caimacs caiman
caimans calamar calami calamus calcium calima calimas calm calmant calmed
calmer calmest calming calmly calms calmy calomel calumba calumet calumny cam
camail camails caman camans camaron camas camases camash camass camber cambers
cambia cambial cambism cambist cambium camboge cambrel cambric came camel
camelia camelid camelot camelry camels cameo cameoed cameos camera camerae
cameral cameras cames camese cameses cami camion camions camis camisa camisas
camises camisia camize camlet camlets cammed cammie cammies camo camogie
camoodi camorra camos camote camotes camp campana camped camper campers
campest camphol camphor campi campier campily camping campion cample camply
campo campong campos camps campus campy cams camus camwood caramba caramel
cariama carman carmen carmine carom caromed caromel caroms carrom carroms
caseman casemen catmint catworm caulome caveman cavemen cayman caymans cecum
celom celoms cembali cembalo cembra cembras cement cementa cements centime
centimo centrum centum centums ceramal ceramic cerium ceriums cermet cermets
cerumen cesium cesiums chacma chacmas cham chamade chamber chametz chamfer
chamise chamiso chamlet chammy chamois chamoix champ champac champak champed
champer champs champy chams chapman chapmen charism charm charmed charmer
charms chasm chasmal chasmed chasmic chasms chasmy chefdom chem chemic chemics
chemise chemism chemist chemmy chemo chemos cherem cherems chetrum chiasm
chiasma chiasmi chiasms chillum chimar chimars chimb chimbly chimbs chime
chimed chimer chimera chimere chimers chimes chiming chimla chimlas chimley
chimney chimo chimp chimps chirm chirmed chirms chlamys chm chometz chomp
chomped chomper chomps choom chooms chorism chrism chrisma chrisms chrisom
chroma chromas chrome chromed chromel chromes chromic chromo chromos chromy
chromyl chum chumley chummed chummy chump chumped chumps chums chyme chymes
chymic chymics chymify chymist chymous cilium cimar cimars cimelia cimex
cimices cimier cimiers cinema cinemas civism civisms cladism claim claimed
claimer claims clam clamant clamber clame clammed clammer clammy clamor
clamors clamp clamped clamper clamps clams clem clement clemmed clems cleome
cleomes climate climax climb climbed climber climbs clime climes cloam cloams
clomb clomp clomped clomps clonism clubman clubmen clumber clump clumped
clumper clumps clumpy clumsy cm cml cnemial cnemis coadmit coalman coalmen
coaming cocomat cocoyam coelome coempt coempts cohanim columel column columns
com coma comade comae comake comaker comakes comal comals comarb comarbs
comart comas comate comates comatic comatik comb combat combats combe combed
comber combers combes combine combing comble combo combos combs combust comby
comdg come comedic comedo comedos comedy comely comer comers comes comet
cometh cometic comets comfier comfit comfits comfort comfrey comfy comic
comical comice comices comics coming comings comital comites comitia comity
comix comm comma command commas commata commend comment commie commies commis
commit commits commix commixt commo commode commodo common commons commos
commot commote commots commove commune commute commy comodo comose comous comp
compact company compar compare compart compass comped compeer compel compels
compend comper compers compete compile comping complex complin complot comply
compo compony comport compos compose compost compot compote compots comps
compt compted compter compts compute comrade coms comsat comsymp comte comtes
comus comuses condemn condom condoms confirm conform conima conium coniums
conman consume contemn contemp coom coomb coombe coombes coombs coomed cooming
cooms coomy copalm copalms copyism coram coremia corium coriums corm cormel
cormels cormoid cormous corms cormus corymb corymbs cosmea cosmeas cosmic
cosmid cosmids cosmism cosmist cosmos costume coulomb cowman cowmen coxcomb
cram crambe crambes crambo crambos crammed crammer cramp cramped crampet
crampit crampon cramps crampy crams cranium cream creamed creamer creams
creamy cremate creme cremes cremini cremona cremor cremors cremsin cretism
crewman crewmen crim crime crimed crimen crimes crimina crimine criming
criminy crimmer crimp crimped crimper crimple crimps crimpy crimson crinum
crinums crissum cromack crombie crumb crumbed crumber crumble crumbly crumbs
crumbum crumby crumen crumens crummie crummy crump crumped crumpet crumple
crumply crumps crumpy cubism cubisms culm culmed culmen culmens culming culms
cultism cum cumarin cumbent cumber cumbers cumbia cumbias cumec cumecs cumin
cumins cummer cummers cummin cumming cummins cumquat cums cumshaw cumuli
cumulus cundum cundums cupman cupmen cuprum cuprums curcuma curium curiums
custom customs cutworm cwm cwms cyma cymar cymars cymas cymatia cymbal cymbalo
cymbals cyme cymene cymenes cymes cymlin cymling cymlins cymoid cymol cymols
cymose cymous czardom czarism dadaism dadgum daemon daemons daimen daimio
daimios daimon daimons daimyo daimyos dam damage damaged damager damages daman
damans damar damars damask damasks dambrod dame dames damfool damiana dammar
dammars damme dammed dammer dammers dammes damming dammit dammits damn damned
damner damners damnify damning damns damosel damozel damp damped dampen
dampens damper dampers dampest damping dampish damply damps dampy dams damsel
damsels damson damsons datum datums daymare daymark dayroom daysman daysmen
daytime deadman deadmen decamp decamps decimal declaim decorum decuman dedimus
deem deemed deeming deems defame defamed defamer defames defoam defoams deform
deforms degame degames degami degamis degerm degerms degum degums deiform
deism deisms delime delimed delimes delimit demagog demain demains deman
demand demands demans demark demarks demast demasts deme demean demeans dement
dements demerge demerit demerse demes demesne demeton demic demies demigod
demirep demise demised demises demiss demist demists demit demits demo demob
demobs demoded demoed demoing demon demonic demonry demons demos demoses
demote demoted demotes demotic demount demur demure demurer demurs demy denim
denimed denims denom deperm deperms deplume dereism derham derhams derm derma
dermal dermas dermic dermis dermoid derms deskman deskmen desman desmans
desmid desmids desmine desmoid deworm deworms dewworm dharma dharmas dharmic
diadem diadems diadrom diagram diam diamide diamin diamine diamins diamond
diamyl diastem diatom diatoms dictum dictums diddums difform digamma digamy
digicam digram digrams dilemma dim dimble dimbles dime dimer dimeric dimers
dimes dimeter dimity dimly dimmed dimmer dimmers dimmest dimming dimmish
dimness dimorph dimout dimouts dimple dimpled dimples dimply dims dimwit
dimwits dinkum dinkums dinmont diorama diorism diploma dirdum dirdums dirempt
dirham dirhams dirhem dirhems disarm disarms disfame disform dishelm dishome
dislimb dislimn dismal dismals disman dismans dismask dismast dismay dismays
disme dismes dismiss disomic disomy distome divisim dm dodgem dodgems dodman
dodmans dodoism dogdom dogdoms dogedom dogma dogman dogmas dogmata dogmen
dolium dolldom dolma dolman dolmans dolmas dolmen dolmens dom domain domaine
domains domal domatia dome domed domes domett domette domic domical domicil
domine dominee domines doming dominie domino dominos doms domy donnism doom
doomed doomful doomily dooming dooms doomy doorman doormat doormen dorm
dormant dormer dormers dormice dormie dormin dormins dorms dormy dorsum
dorsums dotcom dotcoms doum douma doumas doums drachm drachma drachms dragman
dram drama dramady dramas dramedy drammed drams drayman draymen dream dreamed
dreamer dreams dreamy drome dromes dromic dromoi dromon dromond dromons dromos
drum drumble drumlin drumly drummed drummer drums dsomo dsomos dualism dubnium
ducdame dudism dukedom duma dumaist dumas dumb dumbed dumber dumbest dumbing
dumbly dumbo dumbos dumbs dumdum dumdums dumka dumkas dumky dummied dummies
dummy dumose dump dumpbin dumped dumper dumpers dumpier dumpies dumpily
dumping dumpish dumps dumpy dunam dunams duomi duomo duomos duramen durmast
durum durums dustman dustmen duumvir dwalm dwalmed dwalms dwam dwams dwaum
dwaumed dwaums dynamic dynamo dynamos eardrum earldom earmark earmuff earworm
echium echiums echoism economy ecthyma eczema eczemas edamame edema edemas
edemata eelworm eggmass egma egoism egoisms egotism elem element elemi elemis
elitism elm elmen elmier elmiest elms elmwood elmy elogium eluvium elytrum em
email emailed emails emanant emanate embace embaced embaces embale embaled
embales emball emballs embalm embalms embank embanks embar embargo embark
embarks embars embase embased embases embassy embay embayed embays embed
embeds ember embers emblaze emblem emblema emblems emblic emblics embloom
embody embog embogs embogue emboil emboli embolic embolus emboly embosk
embosks embosom emboss embound embow embowed embowel embower embows embox
emboxed emboxes embrace embraid embrave embread embroil embrown embrue embrued
embrues embrute embryo embryol embryon embryos embus embusy emcee emceed
emcees emdash eme emeer emeers emend emended emender emends emerald emerge
emerged emerges emeried emeries emerita emeriti emerod emerods emeroid emersed
emery emes emeses emesis emetic emetics emetin emetine emetins emeu emeus emf
emfs emic emicant emicate eminent emir emirate emirs emit emits emitted
emitter emma emmas emmer emmers emmesh emmet emmets emmew emmewed emmews
emmove emmoved emmoves emmy emmys emo emodin emodins emoji emojis emong emos
emote emoted emoter emoters emotes emoting emotion emotive empale empaled
empaler empales empanel emparl emparls empathy emperor empery empight empire
empires empiric emplace emplane employ employe employs emporia empower empress
emprise emptied emptier empties emptily emptins emption emptor empty empusa
empusas empuse empuses empyema ems emu emulate emule emulous emulsin emulsor
emunge emure emured emures emuring emus emyd emyde emydes emyds emys enamel
enamels enami enamine enamor enamors enarmed encamp encamps encharm encomia
endemic endgame endmost enema enemas enemata enemies enemy enflame enframe
engloom engram engrams enigma enigmas enjamb enjambs enmesh enmew enmewed
enmews enmity enmove enomoty enorm enrheum enseam enseams enstamp entame
entamed entames entomb entombs entomic entomol entrism envenom enwomb enwombs
enzym enzyme enzymes enzymic enzyms eonism eonisms epicism epiderm epigram
epimer epimere epimers episome epithem epitome eponym eponyms eponymy erathem
erbium erbiums eremic eremite eremuri ermelin ermine ermined ermines erodium
erotema eroteme erotism erratum esteem esteems estrum estrums etacism etamin
etamine etamins etatism ethmoid etyma etymic etymon etymons eudemon exam
examen examens examine example exams excimer exclaim exempla exempt exempts
exhume exhumed exhumer exhumes exoderm exogamy exomion exomis exonym exonyms
exosmic exotism extrema extreme exuvium eyebeam eyesome faceman facemen factum
factums faddism falsism fam fame famed fames famille family famine famines
faming famish famous famuli famulus fandom fandoms fantasm fantom fantoms
fanum fanums farm farmed farmer farmers farmery farming farmost farmout farms
fascism fathom fathoms fauvism favism favisms fem female females feme femes
feminal feminie femme femmes femora femoral fems femur femurs fenman fenmen
ferbam ferbams ferm fermata fermate ferment fermi fermion fermis fermium ferms
ferrum ferrums fewmet fewmets fibroma fideism fiefdom figment filemot film
filmdom filmed filmer filmers filmi filmic filmier filmily filming filmis
filmish films filmset filmy filum fimble fimbles fimbria finmark firearm
fireman firemen firm firman firmans firmed firmer firmers firmest firming
firmly firms fitment flagman flagmen flam flamage flambee flambes flame flamed
flamen flamens flamer flamers flames flamfew flamier flaming flammed flams
flamy fleam fleams fleme flemes fleming flemish flimp flimped flimps flimsy
flotsam flume flumed flumes fluming flummox flump flumped flumps flyman flymen
fm foam foamed foamer foamers foamier foamily foaming foams foamy foeman
foemen foglamp fogman fogmen fogram fograms fogydom fogyism folium foliums
folkmot foment foments fomes fomite fomites foodism footman footmen foram
foramen forams forearm foreman foremen form formal formals formant format
formate formats forme formed formee former formers formes formful formic
formica forming formol formols forms formula formyl formyls forum forums
foumart frame framed framer framers frames framing freedom freeman freemen
fremd fremds frenemy frenum frenums fretman fretmen frogman frogmen from
fromage frump frumps frumpy frustum fulcrum fulham fulhams fullam fullams
fulmar fulmars fulmine fulsome fum fumado fumados fumage fumages fumaric
fumble fumbled fumbler fumbles fume fumed fumer fumers fumes fumet fumets
fumette fumetti fumetto fumier fumiest fuming fumous fums fumuli fumulus fumy
furmety furmity fusuma gadsman gadsmen gagman gagmen gallium galumph gam gama
gamas gamash gamay gamays gamb gamba gambade gambado gambas gambe gambeer
gambes gambet gambets gambia gambias gambier gambir gambirs gambist gambit
gambits gamble gambled gambler gambles gambo gamboge gambol gambols gambos
gambrel gambs game gamebag gamed gamelan gamely gamer gamers games gamest
gamesy gametal gamete gametes gametic gamey gamgee gamic gamier gamiest gamily
gamin gamine gamines gaming gamings gamins gamma gammas gamme gammed gammer
gammers gammes gammier gamming gammon gammons gammy gamone gamp gampish gamps
gams gamut gamuts gamy garment garum gasman gasmask gasmen gateman gatemen
gaum gaumed gauming gaums gaumy gaysome gazump gazumps gem gemaric gemel
gemels gemfish geminal gemless gemlike gemma gemmae gemman gemmate gemmed
gemmery gemmier gemmily gemming gemmule gemmy gemot gemote gemotes gemots gems
gemsbok genom genome genomes genomic genoms geom geomant georama germ germain
german germane germans germen germens germier germin germina germing germins
germs germy geum geums gigman gigmen gimbal gimbals gimble gimel gimels gimlet
gimlets gimmal gimmals gimme gimmer gimmers gimmes gimmick gimmie gimmies gimp
gimped gimpier gimping gimps gimpy gingham gisarme gismo gismos gizmo gizmos
glam glammed glamor glamors glamour glams gleam gleamed gleamer gleams gleamy
gleeman gleemen glim glime glimed glimes gliming glimmer glimpse glims glioma
gliomas gloam gloams glom glomera glommed gloms glomus gloom gloomed glooms
gloomy glum glume glumes glumly glummer glumps glumpy glums gm gmelina gnamma
gnomae gnome gnomes gnomic gnomish gnomist gnomon gnomons goddam goddamn
goddams golem golems gomasio gombeen gombo gombos gombro gombros gomer gomeral
gomerel gomeril gomers gomoku gompa gompas gomuti gomutis gomuto gomutos
gonium goodman goodmen goombah goombay gopuram goramy gorm gormand gormed
gorming gorms gourami gourmet gownman gownmen goyim graham grahams gram grama
gramary gramas gramash grame gramma grammar grammas grammy gramp grampa
grampas gramps grampus grams grandam grandma grannam granum gremial gremlin
gremmie gremmy grim grimace grime grimed grimes grimier grimily griming grimly
grimmer grimy gripman gripmen grogram groma gromas gromet gromets grommet
groom groomed groomer grooms grum grumble grumbly grume grumes grumly grummer
grummet grumose grumous grump grumped grumphy grumps grumpy guimp guimpe
guimped guimpes guimps gum gumball gumbo gumboil gumboot gumbos gumdrop
gumless gumlike gumline gumma gummas gummata gummed gummer gummers gummier
gummily gumming gummite gummose gummous gummy gumnut gumnuts gump gumped
gumping gumps gums gumshoe gumtree gumweed gumwood gunman gunmen gunroom
gurami guramis gurudom guruism gym gymbal gymbals gymmal gymmals gymnast
gymnic gymp gymped gymping gymps gyms gymslip gypsum gypsums hackman hackmen
hadarim hadrome haemony haems hafnium hahnium haimish hakam hakams hakeem
hakeems hakim hakims halidom halimot halm halma halmas halms haloumi ham
hamada hamadas hamal hamals hamate hamates hamaul hamauls hamba hamble hambled
hambles hambone hamburg hame hames hametz hamite hamlet hamlets hammada hammal
hammals hammam hammams hammed hammer hammers hammier hammily hamming hammock
hammy hamose hamous hamper hampers hams hamster hamular hamuli hamulus hamza
hamzah hamzahs hamzas hangman hangmen hansom hansoms hanuman haoma haomas
haram harams hareem hareems harem harems harim harims harm harmala harman
harmans harmed harmel harmels harmer harmers harmful harmin harmine harming
harmins harmony harmost harms harumph hassium haulm haulms haulmy haymow
haymows hazanim hazmat hazmats headman headmen heaume heaumes hegemon hegumen
heimish heirdom heliman helimen helium heliums helm helmed helmet helmets
helming helms hem hemagog hemal heman hematal hematic hematin heme hemen hemes
hemic hemin hemina hemins hemiola hemione hemipod hemline hemlock hemmed
hemmer hemmers hemming hemoid hemp hempen hempie hempier hemps hempy hems
herdman herdmen herem herems herm herma hermae hermai hermit hermits herms
heroism hetman hetmans heurism hiemal hiems highman highmen hillmen hilum him
himatia hims himself hitman hitmen hm hmm hobodom hoboism hodman hodmen
hogmane hokum hokums holism holisms holm holme holmes holmia holmic holmium
holms homage homaged homager homages hombre hombres homburg home homeboy homed
homely homelyn homer homered homers homes hometz homey homeys homie homier
homies homiest homily homines homing homings hominid hominy homme hommes
hommock hommos homo homolog homonym homos homosex homy hoodlum hoodman horme
hormone hoseman hosemen hotmelt hoummos houmous houmus huemul huemuls hum huma
human humane humaner humanly humans humas humate humates humble humbled
humbler humbles humbly humbug humbugs humbuzz humdrum humect humects humeral
humeri humerus humf humfed humfing humfs humhum humhums humic humid humidex
humidly humidor humify humite humlie humlies hummaum hummed hummel hummels
hummer hummers humming hummock hummum hummums hummus humogen humor humoral
humored humors humous hump humped humpen humpens humper humpers humph humphed
humphs humpie humpier humpies humping humps humpty humpy hums humus humuses
humusy humvee humvees hutment hylism hymen hymenal hymenia hymens hymn hymnal
hymnals hymnary hymned hymner hymners hymnic hymning hymnist hymnody hymns
hypnum hypnums hyponym iamb iambi iambic iambics iambist iambs iambus ibidem
iceman icemen ideatum idem idiom idioms idolism idolum ihram ihrams ileum
ilium illume illumed illumes image imaged imager imagers imagery images
imagine imaging imagism imagist imago imagoes imagos imam imamate imams imaret
imarets imari imaris imaum imaums imbalm imbalms imbark imbarks imbase imbased
imbases imbathe imbed imbeds imbibe imbibed imbiber imbibes imblaze imbody
imbosk imbosom imbower imbrex imbrown imbrue imbrued imbrues imbrute imbue
imbued imbues imbuing imburse imid imide imides imidic imido imids imine
imines imino imit imitant imitate immane immask immense immerge immerse immesh
immew immewed immews immies immit immits immix immixed immixes immixt immoral
immune immunes immure immured immures immy imp impact impacts impaint impair
impairs impala impalas impale impaled impaler impales impanel impark imparks
imparl imparls impart imparts impasse impaste impasto impavid impawn impawns
impeach impearl imped impede impeded impeder impedes impel impels impend
impends imper imperf imperia imperil impers impetus impf imphee imphees impi
impies impiety imping impinge impings impious impis impish implant implate
implead impled implete implex implied implies implode implore imply impone
imponed impones import imports impose imposed imposer imposes impost imposts
impot impots impound impower impregn impresa imprese impress imprest imprint
improv improve improvs imps impugn impugns impulse impure impurer impute
imputed imputer imputes impv imshi imshies imshis imshy inarm inarmed inarms
income incomer incomes indamin indium indiums inerm infame infamed infames
infamy infimum infirm infirms inflame inform informs ingram ingrum inhuman
inhume inhumed inhumer inhumes inmate inmates inmesh inmost inseam inseams
interim intima intimal intimas intime intomb intombs iodism iodisms ionium
ioniums ionomer ipomea iridium irksome ironman ironmen ischium isleman islemen
ism ismatic isms ismy isodoma isogamy isogram isomer isomere isomers isonomy
isozyme isthmi isthmic isthmus itacism item itemed iteming itemize items
iterum jacamar jackman jackmen jam jamadar jamb jambe jambeau jambed jambee
jambees jamber jambers jambes jambeux jambing jambiya jambo jambok jamboks
jambone jambool jambos jambs jambu jambul jambuls jambus jamdani james jameses
jamjar jamjars jamlike jammed jammer jammers jammier jammies jamming jammy
jampan jampani jampans jampot jampots jams jarkman jarkmen jarldom jasmin
jasmine jasmins jazzman jazzmen jejunum jemadar jemidar jemima jemimas jemmied
jemmies jemmy jessamy jetsam jetsams jetsom jetsoms jibboom jicama jicamas
jiminy jimjam jimjams jimmie jimmied jimmies jimminy jimmy jimp jimper jimpest
jimply jimpy jism jisms jissom jobname jomo jomos joram jorams jorum jorums
jugulum jugum jugums jujuism jumar jumared jumars jumart jumarts jumbal
jumbals jumbie jumbies jumble jumbled jumbler jumbles jumbly jumbo jumbos
jumbuck jumby jumelle jump jumped jumper jumpers jumpier jumpily jumping
jumpoff jumps jumpy junkman junkmen juryman jurymen jymold kaama kaamas kaboom
kaim kaims kalam kalams kalimba kalium kaliums kalmia kalmias kam kama kamala
kamalas kamas kame kamees kameez kamela kamelas kamerad kames kami kamichi
kamik kamiks kamila kamilas kamis kamises kampong kamseen kamsin kamsins
karaism karma karmas karmic kashmir keelman keelmen kelim kelims kembed kembo
kembos kemp kemped kemper kempers kemping kemple kemples kemps kempt kempy
keramic kermes kermess kermis kerygma keyman khamsin khanum khanums khilim
khilims khoum khoums kidcom kidcoms kikumon kilim kilims kimbo kimboed kimbos
kimchee kimchi kimchis kimono kimonos kingdom kinsman kinsmen kirimon kirkman
kirkmen kirmess kismat kismats kismet kismets klezmer klismoi klismos km kokum
kokums komatik kombu kombus korma kormas kosmos koumis koumiss koumys koumyss
kram krams kremlin krimmer kumara kumaras kumari kumiss kumquat kumys kumyses
labarum labium labrum labrums laceman lacmus lactam lactams ladanum ladyism
laicism lam lama lamas lamb lambada lambale lambast lambda lambdas lambed
lambent lamber lambers lambert lambie lambier lambies lambing lambkin lamboys
lambs lamby lame lamed lamedh lamedhs lameds lamella lamely lament laments
lamer lamers lames lamest lameter lamia lamiae lamias lamiger lamina laminae
laminal laminar laminas laming laminin lamish lamiter lammed lammer lammers
lammie lammies lamming lammy lamp lampad lampads lampas lamped lampern lampers
lampfly lamping lampion lamplit lampoon lamprey lamps lampuka lampuki lams
lamster landman landmen larmier larum larums lawman lawmen laxism layman
laymen leadman leadmen leam leamed leaming leams ledum ledums leftism legitim
legman legmen legroom legume legumes legumin lehayim lem leman lemans leme
lemed lemel lemes leming lemma lemmas lemmata lemme lemming lemon lemoned
lemons lemony lempira lemur lemures lemurs lensman lensmen leptome leucoma
leukoma lexeme lexemes lexemic liftman liftmen lignum lima limacel limaces
limail liman limans limas limax limb limba limbas limbate limbeck limbed
limber limbers limbi limbic limbier limbing limbo limboed limbos limbous limbs
limbus limby lime limeade limed limelit limen limens limepit limes limey
limeys limier limiest limina liminal liming limings limit limited limiter
limites limits limma limmas limmer limmers limn limned limner limners limnic
limning limns limo limos limosis limous limp limpa limpas limped limper
limpers limpest limpet limpets limpid limping limpkin limply limps limpsey
limpsy limuli limulus limy lineman linemen lingam lingams linkman linkmen
linum linums lionism lipemia lipemic lipoma lipomas lissom lissome lithium
litmus llama llamas lm loam loamed loamier loaming loams loamy lobworm lockman
lockmen lockram locoism locoman locomen locum locums logjam logjams logman
loma lomas lombard lome lomein lomeins loment lomenta loments lookism loom
loomed looming looms lordoma lorimer lucuma lucumas lucumo lucumos lugworm lum
lumbago lumbang lumbar lumbars lumber lumbers lumen lumenal lumens lumina
luminal lumine lumined lumines lumma lumme lummes lummies lummox lummy lump
lumped lumpen lumpens lumper lumpers lumpier lumpily lumping lumpish lumpkin
lumps lumpy lums lustrum luteum lyam lyams lyceum lyceums lym lyme lymes lymph
lymphad lymphs lyrism lyrisms m ma maa maaing maar maars maas maatjes mabe
mabes mac macaber macabre macaco macacos macadam macaque macaw macaws macchia
macchie mace maced macer macers maces mach machair machan machans mache maches
machete machine macho machos machree machs machzor macing mack mackle mackled
mackles macks macle macled macles macon macons macoya macoyas macrami macro
macron macrons macros macs macula macular maculas macule maculed macules
macumba mad madam madame madames madams madcap madcaps madded madden maddens
madder madders maddest madding maddish made madefy madeira madge madges madid
madling madly madman madmen madness madonna madoqua madras madrasa madre
madres madrone mads madtom madtoms maduro maduros madwort madzoon mae maed
maelid maelids maenad maenads maes maestri maestro maffia maffias maffick
maffled mafflin mafia mafias mafic mafiosi mafioso maftir maftirs mag magalog
mage magenta mages magg magged maggid magging maggot maggots maggoty maggs
magi magian magians magic magical magics magilp magilps maglev maglevs magma
magmas magmata magnate magnes magnet magneto magnets magnify magnon magnons
magnox magnum magnums magot magots magpie magpies mags magsman magsmen maguey
magueys magus mahaleb mahatma mahjong mahmal mahmals mahoe mahoes mahonia
mahout mahouts mahseer mahsir mahsirs mahua mahuang mahuas mahwa mahwas mahzor
mahzors maid maidan maidans maided maiden maidens maiding maidish maidism
maids maiger maigres maihem maihems maik maiko maikos maiks mail mailbag
mailbox mailcar maile mailed mailer mailers mailes mailing maill maillot
maills mailman mailmen mails mailvan maim maimed maimer maimers maiming maims
main mainly mainor mainors mains maintop mair maire mairs maise maises maist
maister maists maize maizes majagua majesty majlis major majorat majored
majorly majors mak makable makar makars make maker makers makes makeup makeups
making makings mako makos maks makuta mal malacca malacia malady malaise
malanga malar malaria malarky malars malate malates malax malaxed malaxes male
maleate malefic maleic males malfed mali malic malice maliced malices malicho
malign maligns malik maliks maline malines malis malism malison malist malkin
malkins mall mallam mallams mallard malled mallee mallees mallei mallet
mallets malleus malling mallow mallows malls malm malmag malmags malmier malms
malmsey malmy malodor maloti malt maltase malted malteds maltha malthas
maltier malting maltman maltmen maltol maltols maltose malts malty malva
malvas malware mam mama mamas mamba mambas mambo mamboed mamboes mambos mamee
mamees mamelon mamey mameyes mameys mamie mamies mamilla mamluk mamluks mamma
mammae mammal mammals mammary mammas mammate mammati mammee mammees mammer
mammers mammet mammets mammey mammeys mammie mammies mammock mammon mammons
mammoth mammy mams mamzer mamzers man mana manacle manage managed manager
manages manakin mananas manas manat manatee manati manatis manats manche
manches manchet mancus mand mandala mandate mandioc mandir mandira mandirs
mandola mandom mandora mandrel mandril mane maned maneh manehs manent manes
manet manful mang manga mangaby mangal mangals mangas mange manged mangel
mangels manger mangers manges mangey mangier mangily manging mangle mangled
mangler mangles mango mangoes mangold mangos mangs mangy manhole manhood
manhunt mani mania maniac maniacs manias manic manics manihoc manihot manikin
manila manilas manilla manille manioc manioca maniocs maniple manito manitos
manitou manitu manitus manjack mankier mankind manky manless manlier manlike
manlily manly manmade manna mannan mannans mannas manned manner manners
manning mannish mannite mannose mano manoao manoaos manor manors manos manpack
manred manrent manrope mans mansard manse manses mansion manta mantas manteau
mantel mantels mantes mantic mantid mantids manties mantis mantle mantled
mantles mantlet manto mantos mantra mantram mantrap mantras mantric mantua
mantuas manty manual manuals manuary manuf manuka manukas manul manuls manumea
manumit manure manured manurer manures manus manuses manward manwise many
manyata map maple maples maplike mapped mapper mappers mapping mappist maps
mapwise maqui maquila maquis mar mara marabou maraca maracas marae maraes
marah marahs maranta maras marasca maraud marauds marble marbled marbler
marbles marbly marc marcato marcel marcels march marched marchen marcher
marches marcs mardied mardies mardy mare maremma maremme marengo mares marg
margay margays marge margent marges margin margins margosa margs maria marid
marids marimba marina marinas marine mariner marines marish marital mark marka
markas marked marker markers market markets markhor marking markka markkaa
markkas markman markmen marks markup markups marl marle marled marles marlier
marlin marline marling marlins marlite marlpit marls marly marm marmite
marmose marmot marmots marms maroon maroons maror marors marplot marque
marquee marques marquis marram marrams marrano marred marrels marrer marrers
married marrier marries marring marron marrons marrow marrows marrowy marrum
marrums marry mars marsala marse marses marsh marshal marshes marshy mart
marted martel martele martels marten martens martext martial martian martin
marting martini martins martlet marts martyr martyrs martyry marvel marvels
marver marvers marvy marybud mas masa masala masalas masas masc mascara mascle
mascled mascles mascon mascons mascot mascots masculy mase mased maser masers
mases mash mashed masher mashers mashes mashie mashies mashing mashlin mashman
mashmen mashua mashup mashups mashy masing masjid masjids mask masked maskeg
maskegs masker maskers masking masks maslin maslins mason masoned masonic
masonry masons masque masquer masques mass massa massage massas massed masses
masseur massier massif massifs massing massive massy mast mastaba masted
master masters mastery mastful mastic mastich mastics mastiff masting mastix
mastoid masts masty masu masula masulas masus mat matador matai matais match
matched matcher matches matchet matchup mate mated matelot mater maters mates
matey mateys math matico maticos matier matiest matilda matily matin matinal
mating matings matins matjes matless matlo matlos matlow matlows matoke
matooke matrass matric matrice matrics matrix matron matrons matross mats
matsah matsahs matsuri matt matte matted matter matters mattery mattes mattin
matting mattins mattock mattoid matts mature matured maturer matures matweed
maty matza matzah matzahs matzas matzo matzoh matzohs matzoon matzos matzot
matzoth maud maudlin mauds mauger maul mauled mauler maulers maulgre mauling
mauls maulvi maulvis maumet maumets maun maund maunder maunds maundy maungy
maut mauther mauts mauvais mauve mauves mauvin mauvine mauvish maven mavens
mavie mavies mavin mavins mavis mavises maw mawed mawing mawk mawkin mawkins
mawkish mawks mawky mawmet mawmets mawn mawpus mawr mawrs maws mawseed mawworm
max maxed maxes maxi maxilla maxim maxima maximal maximin maxims maximum
maxing maxis maxixe maxixes maxwell may maya mayan mayas maybe maybes maybird
maybush mayday maydays mayed mayest mayfly mayhap mayhem mayhems maying
mayings mayo mayor mayoral mayors mayos maypole maypop maypops mays mayst
mayvin mayvins mayweed mazard mazards maze mazed mazedly mazeful mazer mazers
mazes mazhbi mazhbis mazier maziest mazily mazing mazout mazuma mazumas
mazurka mazut mazy mazzard mb mbira mbiras mdse me meacock mead meadow meadows
meadowy meads meager meal mealed mealer mealers mealie mealier mealies mealing
mealman meals mealy mean meander meane meaned meaner meaners meanes meanest
meanie meanies meaning meanly means meant meany meas mease meased meases
measing measle measled measles measly measure meat meatal meataxe meated meath
meathe meathes meatier meatily meatman meatmen meats meatus meaty meazel
meazels mebos mecca meccas mech meconic meconin med medacca medaka medakas
medal medaled medalet medals meddle meddled meddler meddles medevac medfly
media mediacy mediad mediae medial medials median medians mediant medias
mediate medic medical medick medicks medico medicos medics medigap medii
medina medinas medium mediums medius medlar medlars medle medley medleys
medrese meds medulla medusa medusae medusal medusan medusas meed meeds meek
meeken meekens meeker meekest meekly meemie meemies meer meercat meered
meering meerkat meers meet meeter meeters meeting meetly meets meetup meetups
meg mega megabar megabit megafog megahit megapod megara megarad megaron megass
megasse megaton megilla megilp megilph megilps megohm megohms megrim megrims
megs meh mehndi mehndis meikle mein meined meinie meinies meining meins meint
meiny meioses meiosis meiotic meishi meister meith meiths mel mela melamed
melange melanic melanin melano melanos meld melded melder melders melding
melds melena melenas melic melik meliks melilot melisma mell mellay mellays
melled melling mellite mellon mellow mellows mellowy mells melodia melodic
melody meloid meloids melon melons mels melt meltage melted melter melters
melting melton meltons melts melty mem member members membral meme memento
memes memetic memo memoir memoirs memory memos mems men menace menaced menacer
menaces menad menadic menads menage menages menazon mend mended mender menders
mendigo mending mends mene mened meneer meneers menes menfolk meng menge
menged menges menging mengs menhir menhirs menial menials mening meninx
menisci meno menorah mens mensa mensal mensas mensch mense mensed menses mensh
menshen menshes mensing mensual ment menta mental mentee mentees menthol
mention mento mentor mentors mentos mentum mentums menu menus menyie meou
meoued meouing meous meow meowed meowing meows meranti merc mercat mercats
mercer mercers mercery merchet mercies mercify mercs mercury mercy merde
merdes mere mered merel merell merells merels merely merer meres merest
merfolk merge merged mergee mergees merger mergers merges merging meri meril
merils mering merino merinos meris merises merisis merism merit merited merits
merk merkin merkins merks merl merle merles merlin merling merlins merlon
merlons merlot merlots merls mermaid merman mermen merome meromes meronym
meropia meropic merrier merrily merry merse mersion mes mesa mesail mesails
mesal mesally mesarch mesas mescal mescals mescla mesclas mesclum mesclun mese
meseems mesel meseled mesels meses meseta mesetas mesh meshed meshes meshier
meshing meshuga meshy mesial mesian mesic mesne mesnes meson mesonic mesons
mesquin mess message messan messans messed messes messiah messier messily
messing messman messmen messtin messy mestee mestees mesteso mestino mestiza
mestizo mesto met meta metage metages metal metaled metally metals metamer
metaph metate metates metazoa metcast mete meted meteor meteors metepa metepas
meter metered meters metes meth methane methink metho method methods methos
methoxy meths methyl methyls metic metical metics metif metifs meting metis
metol metols metonic metonym metoo metoos metope metopes metopic metopon
metric metrics metrify metrist metro metros mettle mettled mettles metump
metumps meu meus meuse meused meuses meusing meve mew mewed mewer mewers
mewing mewl mewled mewler mewlers mewling mewls mews mewses mezail mezails
mezcal mezcals meze mezes mezquit mezuza mezuzah mezuzas mezuzot mezze mezzes
mezzo mezzos mf mfd mfg mfr mfrs mg mganga mgangas mgr mho mhorr mhorrs mhos
mi miamia miaou miaoued miaous miaow miaowed miaows miasm miasma miasmal
miasmas miasmic miasms miaul miauled miauls mib mibs mic mica micas micate
micated micates mice micell micella micelle micells miche miched micher
michers miches miching mick mickey mickeys mickies mickle mickler mickles
micks micky mico micos micra micrify micro microbe microhm micron microns
micros mics miction mid midair midairs midcult midday middays midden middens
middest middies middle middled middler middles middy midge midges midget
midgets midgut midguts midi midiron midis midland midleg midlegs midlife
midline midmost midnoon midrash midrib midribs midriff mids midship midsize
midsole midst midsts midterm midtown midway midways midweek midwife midwive
midyear mielie mielies mien miens miff miffed miffier miffily miffing miffs
miffy mig migg miggle miggles miggs might mights mighty mignon mignons migrant
migrate migs mihrab mihrabs mikado mikados mike miked mikes miking mikra
mikron mikrons mikva mikvah mikvahs mikve mikveh mikvehs mikves mikvos mikvot
mikvoth mil miladi miladis milady milage milages milch milchig mild milded
milden mildens milder mildest mildew mildews mildewy milding mildish mildly
milds mile mileage miler milers miles milf milfoil milfs milia miliary milieu
milieus milieux milit militar militia milium milk milked milken milker milkers
milkier milkily milking milkman milkmen milko milkos milks milksop milky mill
millage milldam mille milled miller millers milles millet millets millier
millime milline milling million millrun mills milneb milnebs milo milor milord
milords milors milos milpa milpas milreis mils milsey milseys milt milted
milter milters miltier milting milts milty miltz miltzes milvine mim mimbar
mimbars mime mimed mimeo mimeoed mimeos mimer mimers mimes mimeses mimesis
mimetic mimic mimical mimicry mimics miming mimmest mimosa mimosas mimsey
mimsy mimulus min mina minable minae minar minaret minars minas minbar minbars
mince minced mincer mincers minces minceur mincier mincing mincy mind minded
minder minders mindful minding minds mindset mine mined mineola miner mineral
miners mines minette minever ming minge minged mingier mingily minging mingle
mingled mingler mingles mings mingy mini miniate minibar minibus minicab
minicam minicar minify minikin minilab minim minima minimal minimax minimi
minims minimum minimus mining minings minion minions minis minish miniski
minium miniums minivan miniver minivet mink minke minkes minks minnie minnies
minnow minnows minny mino minor minorca minored minors minos minster mint
mintage minted minter minters mintier minting mintman mints minty minuend
minuet minuets minus minuses minute minuted minuter minutes minutia minx
minxes minxish miny minyan minyans miombo miombos mioses miosis miotic miotics
mips mir mirable miracle mirador mirage mirages mirbane mire mired mires mirex
mirexes miri mirier miriest mirific mirin miring mirins miriti miritis mirk
mirker mirkest mirkier mirkily mirks mirky mirror mirrors mirs mirth mirths
mirv mirved mirving mirvs miry mirza mirzas mis misact misacts misadd misadds
misaim misaims misally misate misaver misbias misbill misbind misborn misc
miscall miscast miscite miscode miscoin miscook miscopy miscue miscued miscues
miscut miscuts misdate misdeal misdeed misdeem misdial misdid misdiet misdo
misdoer misdoes misdone misdraw misdrew misease miseat miseats misedit miser
miserly misers misery mises misfall misfare misfed misfeed misfile misfire
misfit misfits misform misfuel misgave misgive misgo misgoes misgone misgrew
misgrow mishap mishaps mishear mishit mishits mishmee mishmi mishmis misjoin
miskal miskals miskeep miskept miskey miskeys miskick misknew misknow mislaid
mislain mislay mislays mislead misled mislie mislies mislike mislit mislive
misluck mismade mismake mismark mismate mismeet mismet mismove misname miso
misos mispage mispart mispen mispens misplan misplay mispled misrate misread
misrely misrule miss missa missaid missal missals missaw missay missays
misseat missed missee misseem misseen missees missel missels missend missent
misses misset missets misshod missies missile missing mission missis missish
missive missort missout misstep misstop missuit missus missy mist mistake
mistbow misted mistell mistend mister misterm misters mistery misteuk mistful
mistico mistier mistily mistime misting mistle mistled mistles mistold mistook
mistral mists mistune misty mistype misuse misused misuser misuses misween
miswend miswent misword miswrit misyoke mitch mitched mitches mite miter
mitered miterer miters mites mither mithers mitier mitiest mitis mitises
mitogen mitoses mitosis mitotic mitral mitsvah mitt mitten mittens mitts mity
mitzvah miurus mix mixable mixdown mixed mixedly mixen mixens mixer mixers
mixes mixible mixing mixt mixtion mixture mixup mixups mixy miz mize mizen
mizens mizmaze mizuna mizunas mizz mizzen mizzens mizzle mizzled mizzles
mizzly mk mkay mks mkt ml mm mna mnas mneme mnemes mnemic mnemon mnemons mo
moa moan moaned moaner moaners moanful moaning moans moas moat moated moating
moats mob mobbed mobber mobbers mobbie mobbies mobbing mobbish mobbism mobble
mobbled mobbles mobby mobcap mobcaps mobile mobiles moble mobled mobs mobsman
mobsmen mobster moc mocha mochas mochila mock mockado mockage mocked mocker
mockers mockery mocking mocks mockup mockups mocock mococks mocs mocuck
mocucks mod modal modally modals modded modding mode model modeled modeler
modelli modello models modem modemed modems modena moder modern moderne
moderns modes modest modesty modi modica modicum modify modii modioli modish
modist modiste modists modius mods modular module modules moduli modulo
modulus modus moe moed moeing moes mofette mog moggan moggans mogged moggie
mogging moggy mogs mogul moguled moguls mohair mohairs mohalim mohawk mohawks
mohel mohelim mohels mohican mohr mohrs mohur mohurs moi moider moiders
moidore moiety moil moiled moiler moilers moiling moils moineau moira moirai
moire moires moiser moisers moist moisten moister moistly moit moither moits
mojarra mojo mojoes mojos moke mokes moki moko mokos moksha mokshas mol mola
molal molar molars molas mold molded molder molders moldier molding molds
moldy mole molerat moles molest molests molies molimen moline molines molinet
moll molla mollah mollahs mollas mollie mollies mollify molls mollusc mollusk
molly moloch molochs molossi mols molt molted molten molter molters molting
molto molts moly mom mome moment momenta momento moments momes momi momism
momisms momma mommas mommet mommets mommies mommuck mommy moms momser momsers
momus momuses momzer momzers mon mona monacid monact monad monadal monades
monadic monads monal monals monarch monarda monas monases monaul monauls
monaxon mondain monde mondes mondial mondo mondos moner monera moneran moneron
moneth money moneyed moneyer moneys mong monger mongers mongery mongo mongoe
mongoes mongol mongols mongos mongrel mongs mongst monial monials monie monied
monies moniker monilia monish monism monisms monist monists monitor monk
monkery monkey monkeys monkish monks mono monocle monocot monodic monody
monoecy monofil monolog monomer monopod monos monosis monoski monosy mons
monsoon monster montage montane montant monte montem montems montero montes
month monthly months montre monture monuron mony moo mooch mooched moocher
mooches mood moodier moodily moods moody mooed mooi mooing mook mooks mooktar
mool moola moolah moolahs moolas mooley mooleys mooli moolis mools moolvi
moolvie moolvis moon moonbow mooned mooner mooners mooneye moonier moonily
mooning moonish moonlet moonlit moons moonset moony moop mooped mooping moops
moor moorage moored moorhen moorier mooring moorish moorlog moorman moormen
moorpan moors moorva moory moos moose moot mooted mooter mooters mooting
mootman mootmen moots mop mopane mopanes mopani mopanis mope moped mopeds
moper mopers mopery mopes mopey mophead mopier mopiest moping mopish mopoke
mopokes mopped mopper moppers moppet moppets mopping moppy mops mopsies mopsy
mopus mopuses mopy mor mora morae moraine moral morale morales morally morals
moras morass morassy morat morats moray morays morbid morbus morceau mordant
mordent more moreen moreens moreish morel morelle morello morels morendo mores
morgan morgans morgay morgays morgen morgens morgue morgues moria moriche
morion morions morish morkin morkins morling mormaor morn mornay mornays morne
morned mornes morning morns morocco moron moronic morons morose morph morphed
morphew morphia morphic morphin morpho morphos morphs morra morrhua morrice
morrion morris morro morros morrow morrows mors morsal morse morsel morsels
morses morsure mort mortal mortals mortar mortars mortary mortice mortify
mortise morts morula morular morulas morule morwong mos mosaic mosaics mose
mosed moses mosey moseyed moseys mosh moshav moshed mosher moshers moshes
moshing mosing mosk mosks moslems mosque mosques moss mossed mosser mossers
mosses mossie mossier mossies mossing mosso mossy most moste mostest mostly
mosts mot mote moted motel motels motes motet motets motett motetts motey moth
mothed mother mothers mothery mothier moths mothy motif motific motifs motile
motiles motion motions motive motived motives motivic motley motleys motlier
motmot motmots motor motored motoric motors motory mots motser motsers mott
motte mottes mottle mottled mottler mottles motto mottoed mottoes mottos motts
motty motuca motucas motza motzas mou mouch mouched moucher mouches moue moued
moues mouflon mought mouing moujik moujiks moulage moulin moulins mouls
moulten moulter mound mounded mounds mount mounted mounter mountie mounts
mounty moup mouped mouping moups mourn mourned mourner mourns mous mousaka
mouse moused mouser mousers mousery mouses mousey mousier mousily mousing
mousle mousled mousles mousmee mousse moussed mousses mousy moutan moutans
mouth mouthed mouther mouths mouthy mouton moutons movable movably move moved
mover movers moves movie movies moving moviola mow mowa mowas mowburn mowed
mower mowers mowing mowings mown mowra mowras mows moxa moxas moxie moxies moy
moya moyl moyle moyles moyls moz moze mozed mozes mozetta mozette mozing mozo
mozos mozz mozzes mozzie mozzies mozzle mp mpg mph mpret mprets mridang ms mt
mtg mtge mu mucate mucates much muchel muches muchly mucho mucic mucid mucigen
mucin mucins muck mucked mucker muckers muckier muckily mucking muckle muckles
mucks mucky mucluc muclucs mucoid mucoids mucor mucors mucosa mucosal mucosas
mucose mucous mucro mucros mucus mucuses mud mudbath mudbug mudbugs mudcap
mudcaps mudcat mudcats mudded mudder mudders muddied muddier muddies muddily
mudding muddle muddled muddler muddles muddly muddy mudfish mudflap mudflat
mudflow mudge mudged mudger mudgers mudges mudging mudhen mudhens mudhole
mudhook mudir mudiria mudlark mudpack mudra mudras mudrock mudroom muds
mudscow mudsill mudwort mueddin muesli mueslis muezzin muff muffed muffin
muffing muffins muffish muffle muffled muffler muffles muffs muflon muflons
mufti muftis mug mugful mugfuls mugg muggar muggars mugged muggee muggees
mugger muggers muggier muggily mugging muggins muggish muggle muggles muggs
muggur muggurs muggy mugs mugshot mugwort mugwump muhlies muhly muid muids
muir muirs muist mujik mujiks mukhtar mukluk mukluks muktuk muktuks mulatta
mulatto mulch mulched mulches mulct mulcted mulcts mule muled mules muleta
muletas muley muleys mulga mulgas muling mulish mull mulla mullah mullahs
mullas mulled mullein mullen mullens muller mullers mullet mullets mulley
mulleys mulling mullion mullite mullock mulls mulmul mulmull mulse mulsh
mulshed mulshes multi multum multums multure mum mumble mumbled mumbler
mumbles mumbly mumm mummed mummer mummers mummery mummia mummied mummies
mummify mumming mumms mummy mump mumped mumper mumpers mumping mumpish mumps
mumsy mumu mumus mun munch munched muncher munches munchie mundane mundic
mundify mung munged munging mungo mungoes mungos mungs muni munify munis
munite munited munites munnion muns munshi munshis munster munt muntin munting
muntins muntjac muntjak munts muntu muntus muon muonic muonium muons muppet
muppets muppie muppies mura murage murages mural muraled murals muras murder
murders mure mured murein mureins murena murenas mures murex murexes murgeon
muriate murices murid murids murine murines muring murk murker murkest murkier
murkily murkish murkly murks murky murlin murlins murly murmur murmurs murphy
murr murra murrain murram murrams murras murray murrays murre murres murrey
murreys murrha murrhas murries murrine murrion murrs murry murther murva mus
musang musangs musca muscae muscat muscats muscid muscids muscle muscled
muscles muscly muscoid muscone muscose muse mused museful muser musers muses
muset musette museum museums mush musha mushed musher mushers mushes mushier
mushily mushing mushy music musical musick musicks musics musimon musing
musings musit musive musjid musjids musk musked muskeg muskegs musket muskets
muskie muskier muskies muskily musking muskit muskits muskle muskles muskone
muskox muskrat musks musky muslin muslins musmon musmons muso musos muspike
musrol muss mussed mussel mussels musses mussier mussily mussing mussy must
mustang mustard musted mustee mustees muster musters musth musths mustier
mustily musting musts musty mut mutable mutably mutagen mutanda mutant mutants
mutase mutases mutate mutated mutates mutch mutches mute muted mutedly mutely
muter mutes mutest muti mutine mutined mutines muting mutiny mutism mutisms
muton mutons muts mutt mutter mutters mutton muttons muttony mutts mutual
mutuals mutuca mutucas mutuel mutuels mutular mutule mutules mutuum mutuums
muumuu muumuus mux muxed muxes muxing muzak muzaky muzhik muzhiks muzjik
muzjiks muzz muzzier muzzily muzzle muzzled muzzler muzzles muzzy mvule mvules
my mya myal myalgia myalgic myalism myall myalls myases myasis myc mycele
myceles mycelia mycetes mycol mycoses mycosis mycotic mycs myelin myeline
myelins myeloid myeloma myelon myelons mygale mygales myiases myiasis mylar
mylars mylodon myna mynah mynahes mynahs mynas mynheer myogen myogram myoid
myology myoma myomas myomata myope myopes myopia myopias myopic myopics
myopies myops myopses myopy myoses myosin myosins myosis myosote myotic
myotics myotome myotube myrbane myriad myriads myrica myricas myringa myrrh
myrrhed myrrhic myrrhol myrrhs myrtle myrtles myself mysid mysids mysost
mysosts mystery mystic mystics mystify myth mythic mythier mythify mythism
mythist mythize mythoi mythos myths mythus mythy myxoid myxoma myxomas mzee
mzees mzungu mzungus naam naams nagmaal nam namable namaste name named namely
namer namers names nametag naming namings nams nanism nanisms napalm napalms
naptime narcism narcoma nathemo natrium nauseam neem neemb neembs neems
nelumbo nema nemas nematic nemeses nemesia nemesis nemoral neum neume neumes
neumic neums neurism neuroma newcome newmown newsman newsmen nim nimb nimbed
nimbi nimble nimbler nimbly nimbus nimby nimbys nimiety nimious nimmed nimmer
nimmers nimming nimonic nimrod nimrods nims nincom nincoms niobium nizam
nizams noisome nom noma nomad nomade nomades nomadic nomads nomady nomarch
nomas nombles nombril nome nomen nomes nomic nomina nominal nominee nomism
nomisms nomoi nomos noms noncom noncome noncoms nonfarm nongame nonheme
nonhome nonman nonmeat nonmen nonterm norimon norm normal normals norman
normans normed norming norms nostrum notaeum notum notums noumena novum nudism
nudisms numb numbat numbats numbed number numbers numbest numbing numbles
numbly numbs numdah numdahs numen numeral numeric numina numis nummary numnah
numnahs nutmeal nutmeat nutmeg nutmegs nymph nympha nymphae nymphal nymphet
nymphic nymphly nympho nymphos nymphs oakmoss oakum oakums oarsman oarsmen
oatmeal obeism obelism obiism obiisms occamy oddman oddment oddsman oddsmen
odeum odeums odism odium odiums odylism oenomel offcome offramp offscum ogam
ogamic ogams ogham oghamic oghams ogmic ogreism ogrism ogrisms ohm ohmage
ohmages ohmic ohms oidium oilcamp oilman oilmen oinomel ojime okimono oleum
oleums ollamh ollamhs olm olms om omasa omasal omasum omber ombers ombu ombus
omega omegas omelet omelets omen omened omening omens omenta omental omentum
omer omers omerta omertas omicron omikron ominous omit omits omitted omitter
omlah omlahs ommatea omneity omniana omnibus omniety omnific omnify omnium
omniums omphali omrah omrahs oms onanism oncome oncomes onetime onium onymous
oogamy oolemma oom oomiac oomiack oomiacs oomiak oomiaks oompah oompahs oomph
oomphs oosperm opium opiums opossum optima optimal optime optimes optimum
oralism orarium organum orgasm orgasms origami ormer ormers ormolu ormolus
orphism osculum osmate osmates osmatic osmiate osmic osmics osmious osmium
osmiums osmol osmolal osmolar osmole osmoles osmols osmose osmosed osmoses
osmosis osmotic osmous osmund osmunda osmunds osteoma ostium ostmark ostomy
ottoman outbeam outcome outjump outman outmans outmode outmost outmove outname
outsum outsums outswam outswim outswum overarm overman overmen overmix oviform
ovum oxim oxime oximes oxims oxonium oxymel oxymels oxymora oxysome pablum
pablums pabulum packman packmen pactum padma padmas painim painims pajama
pajamas palama palame pallium palm palmar palmary palmate palmed palmer
palmers palmful palmier palmiet palming palmist palms palmtop palmy palmyra
pam pampa pampas pampean pamper pampero pampers pams panama panamas pangamy
pangram panicum panim panims pantoum papadam papadom papadum papism papisms
papmeat paracme paramo paramos paranym paronym partim pashim pashims pashm
pashms passim passman passmen pastime patamar payment paynim paynims peatman
peatmen pelham pelhams pelma pelmas pelmet pelmets pembina pemican pemphix
penman penmen penname pensum pensums peonism peplum peplums perform perfume
perfumy perm permed permian perming permit permits perms permute pessima
phaeism phantom phasmid phellem phenom phenoms phlegm phlegms phlegmy phloem
phloems phobism phoneme photism photom phylum pianism picamar pickmaw pieman
piemen pietism pigman pigmean pigmeat pigment pigmies pigmoid pigmy pikeman
pikemen pileum pilgrim pilum pima pimas pimento pimp pimped pimping pimple
pimpled pimples pimply pimps pinetum pinworm pismire pitman pitmans pitmen
pitmirk pium piums plagium plasm plasma plasmas plasmic plasmid plasmin
plasmon plasms plenism plenum plenums pleroma plerome plim plimmed plims
plimsol plowman plowmen plum plumage plumate plumb plumbed plumber plumbic
plumbs plumbum plumcot plume plumed plumery plumes plumier pluming plumist
plummer plummet plummy plumose plumous plump plumped plumpen plumper plumpie
plumply plumps plumpy plums plumula plumule plumy pm pneuma pneumas podium
podiums poem poems pogrom pogroms polemic pollman pollmen polygam polymer
polyoma pom pomace pomaces pomade pomaded pomades pomato pomatum pombe pombes
pome pomelo pomelos pomeroy pomes pomfret pommee pommel pommels pommie pommies
pommy pomo pomos pomp pompano pompelo pompey pompeys pompier pompion pompom
pompoms pompon pompons pompous pomps pomroy pomroys poms popadum popedom
porism porisms portman portmen possum possums postman postmen potamic potman
potmen ppm praam praams pram prams preamp preamps prearm prearms preboom
predoom preemie preempt preform pregame prelim prelims prem premade preman
premeal premed premeds premeet premen premia premial premie premier premies
premise premiss premium premix premixt premold premolt premove premune premy
prename presume preterm pretrim prewarm prim prima primacy primage primal
primary primas primate prime primed primely primer primero primers primes
primeur primi primine priming primly primmed primmer primo primos primp
primped primps prims primsie primula primus primy prism prisms prismy problem
proem proems proform program prom promine promise prommer promo promoed promos
promote prompt prompts proms propman propmen prosoma protium proximo psalm
psalmed psalmic psalms psammon ptarmic ptomain pugmark pugmill pullman pulmo
puma pumas pumelo pumelos pumice pumiced pumicer pumices pummel pummelo
pummels pump pumped pumper pumpers pumping pumpkin pumps punctum purim purims
purism purisms putamen pyemia pyemias pyemic pygmean pygmies pygmoid pygmy
pyramid pythium qualm qualms qualmy quamash quamish quantum queme quidam
quidams quim quims quomodo quondam quorum quorums quotum quotums raceme
racemed racemes racemic racism racisms radium radiums radome radomes raftman
raftmen ragman ragmen ragtime ragworm railman railmen raiment ram ramada
ramadas ramage ramages ramakin ramal ramate rambla ramblas ramble rambled
rambler rambles ramcat ramcats rameal ramean ramee ramees ramekin ramen ramens
ramenta rameous ramet ramets rami ramie ramies ramify ramilie ramin ramins
ramis ramjet ramjets rammed rammer rammers rammier rammies ramming rammish
rammy ramona ramonas ramose ramous ramp rampage rampant rampart ramped ramper
rampers rampick rampier rampike ramping rampion rampole ramps ramrod ramrods
rams ramson ramsons ramstam ramtil ramtils ramular ramuli ramulus ramus randem
randems random randoms ransom ransoms rastrum readmit realism realm realms
ream reamed reamend reamer reamers reaming reams reamy rearm rearmed rearms
rebloom reclaim reclimb recomb recombs rectum rectums redeem redeems redream
reedman reedmen reelman reelmen reemit reemits refilm refilms reform reforms
reframe regime regimen regimes regma regmata regnum regroom rehem rehems
reimage relume relumed relumes rem remade remades remail remails remain
remains remake remaker remakes reman remand remands remanet remans remap
remaps remark remarks remarry rematch remate remated remates remblai remble
rembled rembles remede remeded remedes remedy remeet remeets remelt remelts
remen remend remends remens remercy remerge remet remex remiges remind reminds
remint remints remise remised remises remiss remit remits remix remixed
remixer remixes remixt remnant remodel remold remolds remora remoras remorid
remorse remote remoter remotes remount removal remove removed remover removes
rems remuage remuda remudas remueur rename renamed renames replum replumb
repoman repomen reprime repump repumps requiem resmelt restamp restem resume
resumed resumer resumes retama retamas reteam reteams retem retems retime
retimed retimes retrim retrims revamp revamps rewarm rewarms rhabdom rhamnus
rheme rhemes rhenium rheum rheumed rheumic rheums rheumy rhizoma rhizome
rhodium rhomb rhombi rhombic rhomboi rhombos rhombs rhombus rhumb rhumba
rhumbas rhumbs rhyme rhymed rhymer rhymers rhymes rhyming rhymist rhythm
rhythms riem riempie riems rim rima rimae rimaye rimayes rime rimed rimer
rimers rimes rimfire rimier rimiest riming rimland rimless rimmed rimmer
rimmers rimming rimose rimous rimple rimpled rimples rimrock rims rimshot rimu
rimus rimy ringman ringmen rm rms roadman roadmap roadmen roam roamed roamer
roamers roaming roams robomb rodman rodmen rodsman rodsmen roemer roemers
rollmop rom roma romaika romaine romaji romajis romal romals roman romance
romano romanos romans romas romaunt romeo romeos romneya romp romped romper
rompers romping rompish romps roms room roomed roomer roomers roomful roomie
roomier roomies roomily rooming rooms roomy rostrum rpm rum rumaki rumakis
rumal rumals rumba rumbaed rumbas rumble rumbled rumbler rumbles rumbly rumbo
rumbos rumen rumens rumina ruminal rumkin rumkins rumly rummage rummer rummers
rummest rummier rummies rummily rummish rummy rumness rumor rumored rumorer
rumors rump rumped rumpies rumping rumple rumpled rumples rumply rumps rumpus
rumpy rums rumshop runtime rusma rusmas sachem sachems sacrum sacrums sadism
sadisms sagaman sagamen sagum saim saimin saimins saimiri saims salaam salaams
salame salami salamis salmi salmis salmon salmons sam sama samaan samadhi
saman samara samaras samba sambaed sambal sambals sambar sambars sambas
sambhar sambhur sambo sambol sambols sambos sambuca sambuke sambur samburs
same samech samechs samek samekh samekhs sameks samel samely samen sames samey
samfoo samfoos samfu samfus samhita samiel samiels samisen samite samites
samiti samitis samlet samlets samlor samlors samosa samosas samovar samoyed
samp sampan sampans sampi sampire sampis sample sampled sampler samples samps
samsara samshoo samshu samshus samurai sanctum sandman sandmen sangoma santimi
santims santimu sarcasm sarcoma sarment sashimi satem satsuma sawmill scam
scamble scamel scammed scammer scamp scamped scamper scampi scampis scamps
scams schelm schelms schema schemas scheme schemed schemer schemes schism
schisma schisms schlump schmalz schmear schmeck schmeer schmelz schmo schmock
schmoe schmoes schmoos schmooz schmos schmuck schtoom sclim sclims scotoma
scotomy scram scrams scrawm scrawms scream screams scrim scrimp scrimps
scrimpy scrims scrotum scrum scrummy scrump scrumps scrumpy scrums scum
scumbag scumber scumble scummed scummer scummy scums scutum seafoam seam
seamaid seaman seamark seamed seamen seamer seamers seamew seamier seaming
seamoss seams seamset seamy searoom seaworm sebum sebums seculum sedarim sedum
sedums seedman seedmen seem seemed seemer seemers seeming seemly seems segment
seism seismal seismic seisms seldom selfdom selfism sem sematic semble semeia
semeion sememe sememes sememic semen semens semes semi semidry semie semies
semifit semilog semimat semina seminal seminar semiped semipro semiraw semis
semises semmit semmits semper semple semsem semsems sensism sensum sentimo
sepium sepiums sepmag septime septum septums serfdom seriema sermon sermons
serum serumal serums sesame sesames sexism sexisms sfumato shahdom shalm
shalms shalom shaloms sham shama shaman shamans shamas shamash shamba shamble
shambly shame shamed shamer shamers shames shaming shammas shammed shammer
shammes shammos shammy shamois shamos shamoy shamoys shampoo shams shamus
shawm shawms shazam shim shimaal shimmed shimmer shimmey shimmy shims shipman
shipmen shittim shlump shlumps shlumpy shmatte shmear shmears shmeer shmek
shmeks shmo shmock shmocks shmoes shmoose shmooze shmuck shmucks sholom
sholoms shopman shopmen showman showmen shrimp shrimps shrimpy shtoom shtum
shtumm siamang siamese siameze sidearm sideman sidemen siemens siglum sigma
sigmas sigmate sigmoid silkman sim sima simar simarre simars simas simba simi
simial simian simians similar simile similes similor simioid simious simis
simitar simkin simkins simlin simlins simmer simmers simnel simnels simony
simoom simooms simoon simoons simorg simorgs simp simpai simpais simper
simpers simpkin simple simpled simpler simples simplex simply simps sims simul
simular simuls simurg simurgh simurgs sinamay sirname sistrum sitcom sitcoms
sitemap sixmo sixmos sizeism sizism sjambok skellum skelm skelms skim skimmed
skimmer skimmia skimo skimos skimp skimped skimps skimpy skims skookum skyman
skymen slalom slaloms slam slammed slammer slams slim slime slimed slimes
slimier slimily sliming slimly slimmed slimmer slimpsy slims slimsy slimy
sloom sloomed slooms sloomy slum slumber slumbry slumdog slumgum slumism
slummed slummer slummy slump slumped slumps slumpy slums smack smacked smacker
smacks smaik smaiks small smalled smaller smalls smalm smalmed smalms smalmy
smalt smalti smalto smaltos smalts smaragd smarm smarmed smarms smarmy smart
smarted smarten smarter smartie smartly smarts smarty smash smashed smasher
smashes smashup smatch smatter smaze smazes smear smeared smearer smears
smeary smeath smectic smeddum smee smeech smeek smeeked smeeks smees smeeth
smegma smegmas smell smelled smeller smells smelly smelt smelted smelter
smelts smerk smerked smerks smeuse smew smews smicker smicket smidge smidgen
smidges smidgin smilax smile smiled smiler smilers smiles smilet smiley
smileys smilier smiling smily smir smirch smirk smirked smirker smirks smirky
smirr smirred smirrs smirs smit smite smiter smiters smites smith smithed
smiths smithy smiting smits smitten smittle smock smocked smocks smog smoggy
smogs smoke smoked smokeho smoker smokers smokes smokey smokier smokies
smokily smoking smoko smokos smoky smolder smolt smolts smooch smoochy smoodge
smooge smooged smooges smoosh smoot smooted smooth smoothe smooths smoothy
smoots smore smored smores smoring smote smother smouch smous smouse smouser
smout smouted smouts smowt smowts smriti smritis smudge smudged smudger
smudges smudgy smug smugged smugger smuggle smugly smugs smur smurf smurfed
smurfs smurred smurry smurs smush smushed smushes smut smutch smutchy smuts
smutted smutty smytrie snowman snowmen sockman sockmen socman socmen sodium
sodiums sodom sodoms sodomy soferim sokeman sokemen solanum solemn solidum
solum solums som soma soman somas somata somatic somber sombers sombre sombred
sombres some someday somehow someone someway somewhy somital somite somites
somitic sommer somnial soms songman sophism sorghum soum soumed souming soums
soymilk spaeman spaemen spam spambot spammed spammer spammy spams spasm
spasmed spasmic spasms sperm spermic sperms spirem spireme spirems spodium
spoom spoomed spooms spume spumed spumes spumier spuming spumone spumoni
spumous spumy sputum squama squame squames squirm squirms squirmy stadium
stamen stamens stamin stamina stammel stammer stamnoi stamnos stamp stamped
stamper stamps stannum stardom stasima statim statism steam steamed steamer
steamie steams steamy steem stem stembok stemlet stemma stemmas stemmed
stemmer stemmy stempel stemple stems stemson stepmom sternum stewbum stibium
stickum stigma stigmal stigmas stigme stigmes stime stimed stimes stimie
stimied stimies stiming stimuli stimy stoma stomach stomal stomas stomata
stomate stomp stomped stomper stompie stomps storm stormed storms stormy
stramp stramps stratum stream streams streamy stroam stroams stroma stromal
stromb strombs strum struma strumae strumas strums stulm stulms stum stumble
stumbly stumer stumers stumm stummed stummel stump stumped stumper stumps
stumpy stums stymie stymied stymies subatom subgum subgums subitem sublime
subman submen submenu submiss submit submits subsume succumb sudamen sum sumac
sumach sumachs sumacs sumatra sumless summa summae summand summar summary
summas summat summate summed summer summers summery summing summist summit
summits summon summons sumo sumoist sumos sump sumph sumphs sumpit sumpits
sumps sumpter sums sunbeam sunlamp sunroom supreme supremo suramin surfman
surfmen surimi surimis surmise surname swagman swagmen swam swami swamies
swamis swamp swamped swamper swamps swampy swamy swarm swarmed swarmer swarms
swim swimmer swimmy swims swum sym symar symars symbion symbiot symbol symbols
symptom syncom syncoms syngamy synonym syntagm system systems tachism tactism
taedium tagma tagmata tagmeme talcum talcums talma talmas tam tamable tamal
tamale tamales tamals tamandu tamanu tamanus tamara tamarao tamaras tamarau
tamari tamarin tamaris tamarix tamasha tambac tambacs tambak tambaks tambala
tamber tambers tambour tambur tambura tamburs tame tamed tamein tameins tamely
tamer tamers tames tamest tamin tamine taming tamings tamis tamise tamises
tammar tammars tammie tammies tammy tamp tampala tampan tampans tamped tamper
tampers tamping tampion tampon tampons tamps tams tandem tandems tangram
tantrum tapetum taproom tarama taramas tarmac tarmacs tatami tatamis taxeme
taxemes taxemic taximan taximen taxman taxmen team teamed teamer teamers
teaming teams tearoom teatime tectum tectums tedium tediums teem teemed teemer
teemers teemful teeming teems tegmen tegmina tegumen telamon telecom teleman
telemen telesm telesms telium telome telomes telomic temblor teme temenos
temes temmoku temp tempe temped tempeh tempehs temper tempera tempers tempes
tempest tempi temping templar temple templed temples templet tempo tempore
tempos temps tempt tempted tempter tempts tempura tems temse temsed temses
temsing teraohm terbium tergum term terma termed termer termers terming
termini termite termly termor termors terms tetotum textman thairm thairms
thalami thammuz tharm tharms theism theisms them thema themata theme themed
themes theming theorem therm thermal therme thermel thermes thermic thermos
therms thiamin thimble thiram thirams thorium thrimsa thrombi thrum thrummy
thrums thulium thumb thumbed thumbs thumby thump thumped thumper thumps thyme
thymes thymey thymi thymic thymier thymine thymol thymols thymoma thymus thymy
timarau timbal timbale timbals timber timbers timbery timbral timbre timbrel
timbres time timed timely timeous timeout timer timers times timid timider
timidly timing timings timist timists timolol timon timothy timous timpana
timpani timpano timps tinamou tinman tinmen titman titmen titmice tmeses
tmesis tocome tokamak tokomak tollman tollmen tom toman tomans tomato tomb
tombac tomback tombacs tombak tombaks tombal tombed tombic tombing tomboc
tombocs tombola tombolo tomboy tomboys tombs tomcat tomcats tomcod tomcods
tome tomenta tomes tomfool tomial tomium tomiums tommed tommied tommies
tomming tommy tommyto tompion tompon tompons toms tomtit tomtits tomtom
tonearm toneme tonemes tonemic tongman tongmen toolman toom toomed tooming
tooms topman topmast topmen topmost toponym topsman topsmen torment tormina
totem totemic totems tourism towmond towmont toxemia toxemic toyman toymen
toysome tram tramcar tramel tramell tramels trammed trammel tramp tramped
tramper trampet trample tramps trampy trams tramway trangam trankum transom
trauma traumas tremas tremble trembly tremie tremies tremolo tremor tremors
triduum triform trigamy trigram trim trimer trimers trimly trimmed trimmer
trims trimtab trinkum trionym trireme triseme trismic trismus trisome trisomy
tritium tritoma triumph trivium tromino trommel tromp trompe tromped trompes
tromps tropism trueman truemen truism truisms trumeau trump trumped trumpet
trumps tryma trymata tsamba tsambas tsardom tsarism tsimmes tsunami tuism tum
tumble tumbled tumbler tumbles tumbrel tumbril tumefy tumesce tumid tumidly
tummies tummler tummy tumor tumoral tumors tump tumped tumping tumps tums
tumtum tumular tumuli tumult tumults tumulus turfman turfmen turm turmoil
turms tutman tutmen twasome twosome twotime tychism tymbal tymbals tymp tympan
tympana tympani tympano tympans tympany tymps tzardom tzarism tzimmes ugsome
ujamaa ulama ulamas ulema ulemas ulmin ulpanim ultima ultimas ultimo um umbel
umbeled umbels umber umbered umbers umbery umbles umbo umbonal umbones umbonic
umbos umbra umbrae umbrage umbral umbras umbre umbrel umbrere umbres umbril
umbrose umbrous umiac umiack umiacks umiacs umiak umiaks umiaq umiaqs umlaut
umlauts umm umma ummah ummahs ummas ump umped umph umphed umphing umphs umping
umpire umpired umpires umps umpteen umpty ums umwhile unaimed unarm unarmed
unarms unbosom uncharm unclamp uncomic undam undams unfamed unfirm unform
unforms unfumed ungum ungums unhelm unhelms unhuman uniform unjam unjams
unkempt unlime unlimed unlimes unmacho unmade unmake unmaker unmakes unman
unmanly unmans unmarry unmask unmasks unmated unmeant unmeek unmeet unmerry
unmesh unmet unmeted unmew unmewed unmews unmined unmiry unmiter unmix unmixed
unmixes unmixt unmold unmolds unmoor unmoors unmoral unmould unmount unmoved
unmown unnamed unplumb unplume unrimed unseam unseams unsmart unsmote untame
untamed untames unteam unteams untimed untomb untombs untrim untrims unwoman
upclimb upcome upcomes upmake upmaker upmakes upmost upswarm uptempo uptime
uptimes uranism uranium uredium uremia uremias uremic urman urmans urogram
uromere urosome utmost utmosts utopism vacuum vacuums vagrom vallum vallums
vamoose vamose vamosed vamoses vamp vamped vamper vampers vamping vampire
vampish vamps vampy vanman vanmen varment varmint varoom varooms velamen
vellum vellums velum venom venomed venomer venoms verism verismo verisms
vermal vermeil vermes vermian vermil vermils vermin verminy vermis vermuth
vicomte victim victims vidame vidames vidimus vim vimana vimanas vimen vimina
viminal vims viremia viremic viscum visnomy vitamer vitamin vitreum volume
volumed volumes vomer vomers vomica vomicae vomicas vomit vomited vomiter
vomito vomitos vomits vomitus vroom vroomed vrooms vum waboom wabooms wadmaal
wadmal wadmals wadmel wadmels wadmol wadmoll wadmols waesome wagsome wakame
wakames wakeman wakemen wamble wambled wambles wambly wame wamed wamefou
wameful wames wammus wampee wampees wampish wampum wampums wampus wamus
wamuses warm warman warmed warmen warmer warmers warmest warming warmish
warmly warms warmth warmths warmup warmups wartime wasm wasms waxworm waymark
wayment webcam webcams webworm weem weems welcome wem wems wham whammed whammo
whammy whamo whample whams whangam whelm whelmed whelms whilom whim whimmed
whimmy whimper whimple whims whimsey whimsy wholism whom whomble whomp whomped
whomps whomso whummle whump whumped whumps wifedom wigwam wigwams wimble
wimbled wimbles wimbrel wimmin wimp wimped wimpier wimping wimpish wimple
wimpled wimples wimps wimpy wingman wingmen winsome wireman wiremen wisdom
wisdoms wiseman wmk woesome wolfram woman womaned womanly womans womb wombat
wombats wombed wombier womble wombles wombs womby women womera womeras wommera
womyn woodman woodmen woolman woolmen woomera workman workmen worm wormed
wormer wormers wormery wormier wormil wormils worming wormish worms wormy wpm
xantham xenium xeroma xeromas xterm xylem xylems xyloma xylomas yam yamalka
yamen yamens yammer yammers yams yamulka yamun yamuns yardarm yardman yardmen
yashmac yashmak yasmak yasmaks yealm yealmed yealms yeggman yeggmen yelm
yelmed yelming yelms yeoman yeomen ylem ylems ynambu ynambus yobbism yogism
yogisms yohimbe yom yomim yomp yomped yomping yomps yttrium yum yummier
yummies yummy yump yumped yumpie yumpies yumping yumps zaman zamang zamarra
zamarro zambo zambos zambuck zambuk zambuks zamia zamias zamouse zampone
zamponi zanyism zemstva zemstvo zeugma zeugmas zhomo zhomos zimb zimbi zimbis
zimbs zimmer zimmers zimocca ziram zirams zoarium zoecium zoeform zoism zombi
zombie zombies zombify zombis zoogamy zoom zoomed zooming zooms zoonomy
zootomy zygoma zygomas zymase zymases zyme zymes zymic zymite zymites zymogen
zymoid zymome zymosan zymoses zymosis zymotic zymurgy zythum
END
@C_words = split ' ', <<'END';
abac abaca abacas abaci abacist aback abacs abactor abacus abbacy abbotcy
abduce abduced abduces abduct abducts abiotic abject abjects aboulic abreact
abroach abscess abscind abscise absciss abscond absence abulic ac acacia
acacias academe academy acajou acajous acaleph acanth acantha acanthi acanths
acapnia acari acarian acarid acarids acarine acaroid acarus acater acaters
acates acatour acaudal acausal acc accede acceded acceder accedes accel accend
accent accents accept accepts access accidia accidie accinge accite accited
accites acclaim accloy accoast accoil accoils accompt accord accords accost
accosts account accourt accoy accra accras accrete accrual accrue accrued
accrues acct accurse accurst accusal accuse accused accuser accuses ace aced
acedia acedias acequia acer acerate acerb acerber acerbic acerola acerose
acerous acers aces aceta acetal acetals acetate acetic acetify acetin acetins
acetone acetose acetous acetum acetums acetyl acetyls achage achages acharya
ache ached achene achenes aches achier achiest achieve aching achings achiote
achira achiral achiras achkan achkans acholia achoo achy acicula acid acidic
acidify acidity acidly acids acidy aciform acinar acing acini acinic acinose
acinous acinus ackee ackees ackers aclinic acmatic acme acmes acmic acmite
acmites acne acned acnes acnode acnodes acock acold acolyte aconite acorn
acorned acorns acouchi acouchy acpt acquest acquire acquist acquit acquite
acquits acrasia acrasin acrawl acre acreage acred acres acrid acrider acridin
acridly acrobat acrogen acromia acron acronal acronic acrons acronym across
acroter acrotic acrylic acrylyl act acta actable acted actg actin actinal
acting actings actinia actinic actinon actins action actions active actives
activin acton actons actor actors actress acts actual actuary actuate acture
acuate acuity aculei aculeus acumen acumens acushla acute acutely acuter
acutes acutest acyclic acyl acylate acyloin acyls addict addicts adduce
adduced adducer adduces adduct adducts adipic adjunct adunc advance advect
advects advice advices aechmea aecia aecial aecidia aecium aeonic aerobic
aesces affect affects affiche afflict afforce agamic agapeic agaric agarics
agcy agency aggadic aggrace aglycon agnatic agogic agogics agonic agravic
agric ahchoo aidance aircrew airlock airpack airsick aitch aitches akratic
alack alacks albinic albitic alcade alcades alcaic alcaics alcaide alcalde
alcayde alchemy alchera alchymy alcid alcids alcohol alcopop alcorza alcove
alcoved alcoves alec alecost alecs alembic alencon alerce alerces alethic
alexic algetic alginic alicant alkalic alkylic allelic allice allices allicin
allylic almanac almuce almuces alnico alnicos aloetic alpaca alpacas ambatch
ambsace amebic amerce amerced amercer amerces amesace amice amices amici
amicus amidic aminic ammonic amnesic amnic amoebic amorce amorces amtrac
amtrack amtracs amuck amucks amylic anaemic anarch anarchs anarchy ance ancho
anchor anchors anchos anchovy anchusa ancient ancile ancilla ancille ancle
ancles ancome ancomes ancon ancona anconal ancone ancones ancora ancress
anelace anemic anergic anetic angelic angico angicos anglice anicca aniccas
anicut anicuts anionic anisic anlace anlaces annicut anodic anomic anomics
anosmic anoxic antacid antic anticar antick anticks anticly antics anuric
aortic apace apache apaches aphasic aphetic aphonic aphotic apical apicals
apices apiculi apiece aplitic apneic apocarp apocope apogeic apomict apraxic
apricot aprotic aptotic aquatic arabic arabica araceae arachis arc arcade
arcaded arcades arcadia arcana arcanas arcane arcanum arced arch archaea
archaic archeal archean arched archeol archer archers archery arches archest
archfoe archil archils archine arching archit archive archlet archly archon
archons archt archway arcing arcings arcked arcking arco arcs arcsine arctic
arctics arctiid arctoid arcuate arcus arcuses ardency areach areca arecas
argotic arkosic armlock arnica arnicas arrack arracks arrect arsenic artic
article artics ascared ascarid ascaris ascend ascends ascent ascents asceses
ascesis ascetic asci ascian ascians ascidia ascites ascitic ascoma ascot
ascots ascribe ascus asdic asdics aseptic ashcake ashcan ashcans askance
asocial aspect aspects aspic aspics assoc astatic astelic astrict atactic
atavic ataxic ataxics atelic atoc atocia atocs atomic atomics atonic atonics
atopic atoxic atresic atretic attach attack attacks attic attics attract
atypic auction aucuba aucubas augitic aulic auric auricle aurochs auspice
autarch autocar autocue autovac auxetic auxinic avarice aviatic avionic
avocado avocet avocets avouch awatch awrack axenic axonic azoic azonic azotic
babaco babacos babiche babuche bacalao bacca baccae baccara baccas baccate
bacchic bacchii baccies bacco baccoes baccos baccy bach bached baches baching
bachs bacilli back backare backbar backbit backed backer backers backet
backets backfit backhoe backing backlit backlog backlot backoff backout
backpay backra backras backs backsaw backset backsey backup backups baclava
bacon baconer bacons bact bacula baculum balance balcony baldric banc banco
bancos bancs bannock barca barcas barchan bardic baric barocco barock barocks
barrace barrack barrico barytic bascule basic basics basilic basoche batch
batched batcher batches bathmic bauchle bawcock bawdric beach beached beaches
beachy beacon beacons bearcat becall becalls becalm becalms became becap
becaps because bechalk becharm beck becked becket beckets becking beckon
beckons becks beclasp becloak beclog beclogs becloud beclown become becomes
becrawl becrime becrowd becrust becurl becurls becurse becurst bedeck bedecks
bedrock bedsock bedtick beduck beducks bedunce beech beechen beeches beechy
befleck belace belaced belaces belch belched belcher belches bemock bemocks
bench benched bencher benches benefic benthic benzoic berceau bescour beseech
bestick bestuck betcha bewitch beylic beylics bibasic bibcock bicarb bicarbs
biccies biccy bice bicep biceps bices bichord bicker bickers bickie bickies
bicolor bicorn bicorne bicorns bicron bicrons bicycle biface bifaces bifocal
binocle binocs biochip biocide bionic bionics biontic biopic biopics biopsic
bioptic biotech biotic biotics bipack bipacks birch birched birchen birches
biscuit bisect bisects bitch bitched bitchen bitches bitchin bitchy bitcoin
bittock bivouac bkcy black blacked blacken blacker blackie blackly blacks
blacky blanch blanco bleach blench bletch bloc block blocked blocker blocks
blocky blocs blotch blotchy blucher bluecap bobac bobacs bobcat bobcats
bobeche bocage bocages bocca bocce bocces bocci boccia boccias boccie boccies
boccis boche boches bock bocked bocking bocks bodach bodachs bodice bodices
bollock bonaci bonacis bonce bonces bonduc bonducs bonnock boocoo boocoos
boraces boracic boric boronic borsch borscht bortsch boscage bosche botanic
botch botched botcher botches botchy bouche bounce bounced bouncer bounces
bouncy boxcar boxcars boychik boycott braccia braccio brace braced bracer
bracero bracers braces brach braches brachet brachia brachs bracing brack
bracken bracket bracks bract bracted bracts branch branchy breach breccia
brecham brechan breech brick bricked bricken brickie brickle bricks bricky
bricole brioche broach brocade brocage brocard broch brochan brochs brock
brocked brocket brocks brocoli bromic bronc bronchi broncho bronco broncos
broncs brooch bruchid brucin brucine brucins brucite bruckle brunch bubonic
buccal buccina buchu buchus buck bucked buckeen bucker buckers bucket buckets
buckeye buckie buckies bucking buckish buckle buckled buckler buckles bucko
buckoes buckos buckra buckram buckras bucks bucksaw bucku buckus bucolic
bulimic bullace bullock bummock bunce bunced bunces bunch bunched bunches
bunchy buncing bunco buncoed buncoes buncos burdock bustic bustics butch
butcher butches buttock butyric buyback buzzcut bycatch bycoket byplace c ca
cab caba cabal cabala cabalas cabals cabana cabanas cabaret cabas cabases
cabbage cabbagy cabbala cabbed cabbie cabbies cabbing cabby caber cabers
cabezon cabildo cabin cabined cabinet cabins cable cabled cabler cablers
cables cablet cablets cabling cabman cabmen cabob cabobs caboc caboclo cabocs
cabomba caboose cabrie cabries cabrit cabrits cabs caca cacao cacaos cacas
cachaca cache cached caches cachet cachets cachexy caching cachou cachous
cacique cackle cackled cackler cackles cacodyl cacoepy cacolet caconym cacoon
cacoons cacti cactoid cactus cad cadaver caddice caddie caddied caddies caddis
caddish caddy cade cadeau cadeaux cadee cadees cadelle cadence cadency cadent
cadenza cades cadet cadets cadge cadged cadger cadgers cadges cadging cadgy
cadi cadie cadies cadis cadmic cadmium cadrans cadre cadres cads caduac
caducei caeca caecal caecum caeoma caeomas caesars caese caesura cafard
cafards caff caffein caffila caffs cafila cafilas caftan caftans cage caged
cageful cager cagers cages cagey cagier cagiest cagily caging cagot cagots
cagoul cagoule cagouls cagy cahier cahiers cahoot cahoots cahow cahows caid
caids caille cailles caimac caimacs caiman caimans cain cains caique caiques
caird cairds cairn cairned cairns cairny caisson caitiff cajaput cajeput
cajole cajoled cajoler cajoles cajon cajones cajun cajuns cajuput cake caked
cakes cakey cakier cakiest caking cakings cakra cakras caky cal calaloo calalu
calalus calamar calami calamus calando calash calathi calcar calcars calced
calces calcic calcify calcine calcite calcium calculi caldera caldron caleche
calefy calends calesa calesas calf calfs caliber calices caliche calicle
calico calicos calid calif califs caligo calima calimas calipee caliper caliph
caliphs caliver calix calk calked calker calkers calkin calking calkins calks
call calla callais callan callans callant callas callboy called caller callers
callet callets callid calling callop callose callous callout callow callows
calls callus calm calmant calmed calmer calmest calming calmly calms calmy
calo calomel caloric calorie calory calos calotte caloyer calp calpa calpac
calpack calpacs calpain calpas calque calqued calques caltha calthas caltrap
caltrop calumba calumet calumny calvary calve calved calver calvers calves
calving calx calxes calyces calycle calypso calyx calyxes calzone calzoni cam
camail camails caman camans camaron camas camases camash camass camber cambers
cambia cambial cambism cambist cambium camboge cambrel cambric came camel
camelia camelid camelot camelry camels cameo cameoed cameos camera camerae
cameral cameras cames camese cameses cami camion camions camis camisa camisas
camises camisia camize camlet camlets cammed cammie cammies camo camogie
camoodi camorra camos camote camotes camp campana camped camper campers
campest camphol camphor campi campier campily camping campion cample camply
campo campong campos camps campus campy cams camus camwood can canakin canal
canaled canaler canals canard canards canary canasta canbank canc cancan
cancans cancel cancels cancer cancers cancha canchas candela candent candid
candida candids candie candied candies candle candled candler candles candock
candor candors candy cane caned caneh canehs canella caner caners canes canful
canfuls cang cangle cangled cangles cangs cangue cangues canid canids canikin
canine canines caning canings canker cankers cankery cann canna cannach cannae
cannas canned cannel cannels canner canners cannery cannie cannier cannily
canning cannoli cannon cannons cannot canns cannula canny canoe canoed canoes
canola canolas canon canonic canonry canons canopic canopy cans cansful canso
cansos canst cant cantal cantala cantar cantars cantata cantate cantdog canted
canteen canter canters canthal canthi canthus cantic cantico cantier cantily
cantina canting cantion cantle cantled cantles cantlet canto canton cantons
cantor cantors cantos cantrap cantred cantref cantrip cants cantus canty
canuck canucks canula canulae canular canulas canvas canvass cany canyon
canyons canzona canzone canzoni cap capa capable capably capas capcase cape
caped capelan capelet capelin caper capered caperer capers capes capful
capfuls caph caphs capi capias caping capita capital capitan capitol capiz
capizes caple caples capless caplet caplets caplin caplins capo capon capons
caporal capos capot capote capoted capotes capots capouch capped capper
cappers capping caprate capric caprice caprid caprify caprine capris caprock
caproic caps capsful capsid capsids capsize capstan capsule capt captain
captan captans caption captive captor captors capture capuche capuera capul
capuls caput car carabao carabid carabin caracal carack caracks caracol caract
caracul carafe carafes caramba caramel caranna carap carapax caraps carat
carate carates carats carauna caravan caravel caraway carb carbarn carbene
carbide carbies carbine carbo carbon carbons carbora carbos carboy carboys
carbs carby carcake carcass carcel carcels card cardecu carded carder carders
cardi cardia cardiac cardias cardie cardies carding cardio cardios cardis
cardon cardons cardoon cards carduus cardy care cared careen careens career
careers careful carer carers cares caress caret carets carex carfare carfax
carfox carful carfuls cargo cargoed cargoes cargos carhop carhops cariama
caribe caribes caribou carices caried caries carina carinae carinal carinas
caring carings carioca cariole cariose carious caritas carjack cark carked
carking carks carl carle carles carless carlin carline carling carlins carlish
carload carlock carlot carls carman carmen carmine carn carnage carnal carnet
carnets carney carneys carnie carnied carnies carnify carnose carns carny
caroach carob carobs caroch caroche carol caroled caroler caroli carols
carolus carom caromed caromel caroms carotid carotin carouse carp carpal
carpale carpals carpark carped carpel carpels carper carpers carpet carpets
carpi carping carpool carport carps carpus carr carrack carract carrat carrats
carrect carrel carrell carrels carried carrier carries carrion carroch carrom
carroms carrot carrots carroty carrs carry carryon cars carse carses carsey
carseys carsick cart carta cartage cartas carte carted cartel cartels carter
carters cartes carting carton cartons cartoon cartop carts cartway carve
carved carvel carvels carven carver carvers carvery carves carvies carving
carvy carwash casa casaba casabas casas casava casavas casbah casbahs cascade
cascara casco cascos case casease caseate cased casefy caseic casein caseins
caseman casemen caseose caseous casern caserne caserns cases casette cash
cashaw cashaws cashbox cashed cashes cashew cashews cashier cashing cashoo
cashoos casing casings casini casino casinos casita casitas cask casked casket
caskets casking casks casky casque casqued casques cassaba cassata cassava
cassena cassene cassia cassias cassina cassine cassino cassis cassock cassone
cast caste casted caster casters castes casting castle castled castles castock
castoff castor castors castory castral casts casual casuals casuist casus cat
catalo catalog catalos catalpa catapan catarrh catasta catawba catbird catboat
catcall catch catched catcher catches catchup catchy catclaw cate catechu
catena catenae catenas cater cateran catered caterer caters cates catface
catfall catfish catgut catguts cathead cathect cathode cathole cathood cation
cations catjang catkin catkins catlap catlike catlin catling catlins catmint
catnap catnaps catnep catneps catnip catnips cats catskin catspaw catsuit
catsup catsups cattabu cattail cattalo catted cattery cattie cattier catties
cattily catting cattish cattle catty catwalk catworm caucus cauda caudad
caudal caudate caudex caudle caudled caudles caught cauk caul cauld caulds
caules cauline caulis caulk caulked caulker caulks caulome cauls caus causa
causal causals cause caused causer causers causes causey causeys causing
caustic cautel cauter cauters cautery caution cavalla cavally cavalry cavass
cave caveat caveats caved cavel cavels caveman cavemen caver cavern caverns
cavers caves cavetti cavetto caviar caviare caviars cavie cavies cavil caviled
caviler cavils caving cavings cavity cavort cavorts cavy caw cawed cawing
cawings cawk cawker cawkers caws caxon caxons cay cayenne cayman caymans cays
cayuse cayuses cazique cc cd ceas cease ceased ceases ceasing cebid cebids
ceboid ceboids ceca cecal cecally cecils cecitis cecity cecum cedar cedared
cedarn cedars cede ceded ceder ceders cedes cedi cedilla ceding cedis cedrate
cedrine cedula cedulas cee cees cegep cegeps ceiba ceibas ceil ceiled ceiler
ceilers ceili ceilidh ceiling ceils cel celadon celeb celebs celery celesta
celeste celiac celiacs cell cella cellae cellar cellars celled celli celling
cellist cello cellos cellose cells cellule celom celoms celosia celotex cels
celt celts celtuce cembali cembalo cembra cembras cement cementa cements cen
cenacle cenote cenotes cens cense censed censer censers censes censing censor
censors censual censure census cent centage centai cental centals centare
centas centaur centavo center centers centile centime centimo centner cento
centos centra central centric centrum centry cents centu centum centums
century ceorl ceorls cep cepe cepes cepheid ceps ceramal ceramic cerasin
cerate cerated cerates ceratin cercal cerci cercis cercus cere cereal cereals
cerebra cered cereous ceres ceresin cereus cerge cerges ceria cerias ceric
cering ceriph ceriphs cerise cerises cerite cerites cerium ceriums cermet
cermets cero ceroon ceros cerotic cerous cerrial cerris cert certain certes
certify certs cerule cerumen ceruse ceruses cervid cervids cervine cervix
cesar cesious cesium cesiums cess cesse cessed cesser cesses cessing cession
cesspit cesta cestas cesti cestode cestoi cestoid cestos cestui cestuis cestus
cesura cesurae cesural cesuras cesure cetane cetanes cete ceteris cetes cetyl
ceviche cf cg ch cha chablis chabouk chabuk chabuks chace chachka chacma
chacmas chaco chacos chad chadar chadars chaddar chaddor chador chadors chadri
chads chaebol chaeta chaetae chaetal chafe chafed chafer chafers chafes chaff
chaffed chaffer chaffs chaffy chafing chaft chafts chagan chagans chagrin chai
chain chained chaines chains chair chaired chairs chais chaise chaises chakra
chakras chal chalah chalahs chalan chalans chalaza chalaze chalcid chalder
chaleh chalehs chalet chalets chalice chalk chalked chalks chalky challa
challah challan challas challie challis challot chally chalone chalot chaloth
chals chalutz cham chamade chamber chametz chamfer chamise chamiso chamlet
chammy chamois chamoix champ champac champak champed champer champs champy
chams chance chanced chancel chancer chances chancey chancre chancy chang
change changed changer changes changs chank chanks channel channer chanoyu
chanson chant chanted chanter chantey chantie chantor chantry chants chanty
chao chaos chaoses chaotic chap chapati chape chapeau chapel chapels chapes
chapess chapka chapkas chaplet chapman chapmen chappal chapped chappie chappy
chaps chapt chapter char chara charade charas chard chards chare chared chares
charet charets charge charged charger charges charier charily charing chariot
charism charity chark charka charkas charked charkha charks charley charlie
charm charmed charmer charms charnel charpai charpie charpoy charqui charr
charred charro charros charrs charry chars chart charta chartas charted
charter charts chary chas chase chased chaser chasers chases chasing chasm
chasmal chasmed chasmic chasms chasmy chassed chassis chaste chasten chaster
chat chaton chatons chats chatta chattas chatted chattel chatter chatti
chattis chatty chaufer chaunt chaunts chauvin chaw chawed chawer chawers
chawing chaws chay chaya chayas chayote chays chazan chazans chazzan chazzen
che cheap cheapen cheaper cheapie cheaply cheapo cheapos cheaps cheapy cheat
cheated cheater cheats chebec chebecs check checked checker checks checkup
checky cheddar cheder cheders chedite cheek cheeked cheeks cheeky cheep
cheeped cheeper cheeps cheer cheered cheerer cheerio cheerly cheero cheeros
cheers cheery cheese cheesed cheeses cheesy cheetah chef chefdom cheffed chefs
chegoe chegoes cheka chekist chela chelae chelas chelate cheloid chelone chem
chemic chemics chemise chemism chemist chemmy chemo chemos chenar chenars
chenet chenets chenix chequy cherem cherems cherish cheroot cherry chert
cherts cherty cherub cherubs cherup cherups chervil chesil chesils chess
chessel chesses chest chested chests chesty chetah chetahs cheth cheths
chetnik chetrum cheven chevens chevet chevets chevied chevies chevin chevins
cheviot chevres chevret chevron chevy chew chewed chewer chewers chewet chewie
chewier chewing chewink chews chewy chez chg chge chi chia chiack chiacks
chianti chiao chias chiasm chiasma chiasmi chiasms chiaus chibol chibols
chibouk chic chica chicana chicane chicano chicas chicer chicest chich chicha
chichas chiches chichi chichis chick chickee chicken chicks chicle chicles
chicly chico chicon chicory chicos chics chid chidden chide chided chider
chiders chides chiding chief chiefer chiefly chiefry chiefs chiel chield
chields chiels chiffon chigger chignon chigoe chigoes chigre chigres chik
chikara chikhor chikor chikors chiks child childe childed childes childly
chile chiles chili chiliad chilies chilis chill chilled chiller chilli chillis
chills chillum chilly chimar chimars chimb chimbly chimbs chime chimed chimer
chimera chimere chimers chimes chiming chimla chimlas chimley chimney chimo
chimp chimps chin china chinar chinars chinas chinch chinchy chine chined
chines ching chining chink chinked chinkie chinks chinky chinned chino chinone
chinook chinos chins chints chintz chintzy chinwag chip chipped chipper
chippie chippy chips chipses chipset chiral chirk chirked chirker chirks chirm
chirmed chirms chiro chiros chirp chirped chirper chirps chirpy chirr chirre
chirred chirren chirres chirrs chirrup chirt chirted chirts chis chisel
chisels chit chital chitals chitin chitins chitlin chiton chitons chits
chitter chitty chiv chivari chive chived chives chivied chivies chiving chivs
chivved chivvy chivy chiz chized chizes chizing chizz chizzed chizzes chlamys
chloral chloric chlorid chlorin chm choana choanae chobdar choc choccy chocho
chochos chock chocked chocker chocko chockos chocks choco chocos chocs choctaw
choice choicer choices choir choired choirs choke choked choker chokers chokes
chokies choking choko chokos chokra chokras chokri chokris choky chola cholas
cholate cholent choler cholera cholers choli cholic choline cholis cholla
chollas cholo cholos choltry chometz chomp chomped chomper chomps chon chondre
chondri choof choofed choofs chook chookie chooks choom chooms choose chooser
chooses choosey choosy chop chopin chopine chopins chopped chopper choppy
chops choragi choral chorale chorals chord chorda chordae chordal chorded
chordee chords chore chorea choreal choreas chored choree chorees choregi
choreic chores choreus choria chorial choric chorine choring chorion chorism
chorist chorizo choroid chortle chorus chose chosen choses chota chott chotts
chou chough choughs chouse choused chouser chouses choush chout chouts choux
chow chowder chowed chowing chowri chowris chowry chows chowse chowsed chowses
chrism chrisma chrisms chrisom christy chroma chromas chrome chromed chromel
chromes chromic chromo chromos chromy chromyl chron chronic chronon chs chub
chubbed chubby chubs chuck chucked chuckie chuckle chucks chucky chuddah
chuddar chudder chuddy chufa chufas chuff chuffed chuffer chuffle chuffs
chuffy chug chugged chugger chugs chukar chukars chukka chukkar chukkas
chukker chukor chukors chum chumley chummed chummy chump chumped chumps chums
chunder chunk chunked chunks chunky chunnel chunter chupati chupot chuppah
chuppot church churchy churl churls churn churned churner churns churr churred
churro churros churrs churrus chuse chut chute chuted chutes chuting chutist
chutnee chutney chuts chutzpa chyack chyacks chyle chyles chylify chylous
chyme chymes chymic chymics chymify chymist chymous chypre chypres chyron
chyrons chytrid ciao ciaos cibol cibols ciboria ciboule cicada cicadae cicadas
cicala cicalas cicale cicely cicero ciceros cichlid cicoree cicuta cicutas
cidaris cider ciders cidery cienaga cienega cierge cierges cig cigar cigaret
cigars ciggie cigs cilia ciliary ciliate cilice cilices cilium cill cills
cimar cimars cimelia cimex cimices cimier cimiers cinch cinched cinches cinct
cinder cinders cindery cine cineast cinema cinemas cineol cineole cineols
cinerea cinerin cines cingula cinque cinques cion cions cipher ciphers ciphony
cipolin cippi cippus cir circa circar circars circle circled circler circles
circlet circlip circs circuit circus circusy cirl cirls cirque cirques cirrate
cirri cirrose cirrous cirrus cirsoid cis cisco ciscoes ciscos cissing cissoid
cissus cist cisted cistern cistic cistron cists cistus cit citable citadel
cital citals citator cite cited citer citers cites citess cithara cither
cithern cithers citied cities citify citing citizen cito citola citolas citole
citoles citral citrals citrate citric citrin citrine citrins citron citrons
citrous citrus citrusy cits cittern city cityfy civ cive cives civet civets
civic civics civie civies civil civilly civism civisms civs civvies civvy ck
cl clabber clach clachan clachs clack clacked clacker clacks clad cladded
cladder clade clades cladism cladist cladode clads claes clag clagged claggy
clags claim claimed claimer claims clam clamant clamber clame clammed clammer
clammy clamor clamors clamp clamped clamper clamps clams clan clang clanged
clanger clangor clangs clank clanked clanks clanky clans clap clapnet clapped
clapper claps clapt claque claquer claques clarain clares claret clarets
claries clarify clarini clarino clarion clarity clarkia claro claros clart
clarted clarts clarty clary clash clashed clasher clashes clasp clasped
clasper clasps claspt class classed classer classes classic classis classon
classy clast clastic clasts clatter claucht claught clausal clause clauses
clavate clave claver clavers claves clavi clavier clavis clavus claw clawed
clawer clawers clawing claws claxon claxons clay clayed clayey clayier claying
clayish claypan clays clean cleaned cleaner cleanly cleans cleanse cleanup
clear cleared clearer clearly clears cleat cleated cleats cleave cleaved
cleaver cleaves cleck clecked clecks cleek cleeked cleeks clef clefs cleft
clefted clefts cleg clegs clem clement clemmed clems clench cleome cleomes
clepe cleped clepes cleping clept clergy cleric clerics clerid clerids clerisy
clerk clerked clerkly clerks cleruch cleuch cleuchs cleve clever cleves clevis
clew clewed clewing clews click clicked clicker clicket clicks clied client
clients clies cliff cliffed cliffs cliffy clift clifted clifts clifty clii
climate climax climb climbed climber climbs clime climes clinal clinch cline
clines cling clinged clinger clings clingy clinic clinics clink clinked
clinker clinks clint clints clip clipped clipper clippie clips clipt clique
cliqued cliques cliquey cliquy clises clisis clit clitic clitics clits clitter
clivers clivia clivias clix cloaca cloacae cloacal cloacas cloak cloaked
cloaks cloam cloams clobber cloche cloches clock clocked clocker clocks clod
clodded cloddy clodly clods cloff cloffs clog clogged clogger cloggy clogs
cloison cloke clokes clomb clomp clomped clomps clon clonal clone cloned
cloner cloners clones clonic cloning clonism clonk clonked clonks clons clonus
cloop cloops cloot cloots clop clopped clops cloques clos close closed closely
closer closers closes closest closet closets closeup closing closure clot
clotbur clote clotes cloth clothe clothed clothes cloths clots clotted clotter
clotty cloture clou cloud clouded clouds cloudy clough cloughs clour cloured
clours clous clout clouted clouter clouts clove cloven clover clovers clovery
cloves clow clowder clown clowned clowns clows cloy cloyed cloying cloys cloze
clozes club clubbed clubber clubby clubman clubmen clubs cluck clucked clucks
clucky cludgie clue clued clueing clues cluing clumber clump clumped clumper
clumps clumpy clumsy clunch clung clunk clunked clunker clunks clunky clupeid
clusia clusias cluster clutch clutchy clutter clvi clvii clxi clxii clxiv
clxix clxvi clxvii cly clying clype clypeal clyped clypei clypes clypeus
clyping clyster cm cml cnemial cnemis cnida cnidae co coach coached coachee
coacher coaches coachy coact coacted coactor coacts coadmit coaeval coagent
coagula coaita coaitas coal coala coalas coalbin coalbox coaled coaler coalers
coalier coalify coaling coalize coalman coalmen coalpit coals coaltar coaly
coaming coannex coapt coapted coapts coarb coarbs coarse coarsen coarser coast
coastal coasted coaster coasts coat coated coatee coatees coater coaters coati
coating coatis coats coax coaxal coaxed coaxer coaxers coaxes coaxial coaxing
cob cobalt cobalts cobb cobbed cobber cobbers cobbier cobbing cobble cobbled
cobbler cobbles cobbs cobby cobia cobias coble cobles cobloaf cobnut cobnuts
cobra cobras cobric cobs coburg coburgs cobweb cobwebs cobza cobzas coca
cocaine cocains cocas coccal cocci coccic coccid coccids coccis cocco coccoid
coccos coccous coccus coccyx cochair cochin cochins cochlea cock cockade
cocked cocker cockers cocket cockets cockeye cockier cockily cocking cockish
cockle cockled cockles cockney cockpit cocks cockshy cocksy cockup cockups
cocky coco cocoa cocoas cocomat coconut cocoon cocoons cocopan cocos cocotte
cocoyam coctile coction cod coda codable codas codded codder codders codding
coddle coddled coddler coddles code codec codecs coded codeia codeias codein
codeina codeine codeins coden codens coder coders codes codetta codex codfish
codger codgers codices codicil codify codilla codille coding codist codists
codlin codling codlins codon codons codrive codrove cods coed coedit coedits
coeds coehorn coelome coempt coempts coenact coenure coenuri coequal coerce
coerced coercer coerces coerect coesite coeval coevals coexert coexist coff
coffed coffee coffees coffer coffers coffin coffing coffins coffle coffled
coffles coffret coffs cofound coft cog cogence cogency cogener cogent cogged
cogger coggers coggie coggies cogging coggle coggled coggles coggly cogie
cogies cogito cogitos cognac cognacs cognate cognize cogon cogons cogs cogue
cogues cogway cogways cohab cohabit cohabs cohanim cohead coheads coheir
coheirs cohen cohens cohere cohered coherer coheres cohibit coho cohoe cohoes
cohog cohogs cohorn cohorns cohort cohorts cohos cohosh cohost cohosts cohune
cohunes coif coifed coiffe coiffed coiffes coifing coifs coign coigne coigned
coignes coigns coil coiled coiler coilers coiling coils coin coinage coined
coiner coiners coinfer coining coinop coins cointer coir coirs coit coital
coition coitus cojoin cojoins cojones coke coked cokes coking coky col cola
colas colbies colby cold colder coldest coldish coldly colds cole colead
coleads coled coles coletit coleus coley coleys coli colibri colic colicin
colicky colics colies colin colins colitic colitis coll collage collar collard
collars collat collate collect colleen college collet collets collide collie
collied collier collies colling collins colloid collop collops colloq collude
colly colobi colobid colobus colog cologne cologs colon colone colonel colones
coloni colonia colonic colons colonus colony color colored colorer colors
colory colossi colpoda cols colt colter colters coltish colts coluber colugo
colugos columel column columns colure colures coly colza colzas com coma
comade comae comake comaker comakes comal comals comarb comarbs comart comas
comate comates comatic comatik comb combat combats combe combed comber combers
combes combine combing comble combo combos combs combust comby comdg come
comedic comedo comedos comedy comely comer comers comes comet cometh cometic
comets comfier comfit comfits comfort comfrey comfy comic comical comice
comices comics coming comings comital comites comitia comity comix comm comma
command commas commata commend comment commie commies commis commit commits
commix commixt commo commode commodo common commons commos commot commote
commots commove commune commute commy comodo comose comous comp compact
company compar compare compart compass comped compeer compel compels compend
comper compers compete compile comping complex complin complot comply compo
compony comport compos compose compost compot compote compots comps compt
compted compter compts compute comrade coms comsat comsymp comte comtes comus
comuses con conacre conaria conatus conc concave conceal concede concedo
conceit concent concept concern concert conch concha conchal conchas conche
conched conches conchie conchs conchy concise concoct concord concrew concupy
concur concurs concuss cond condemn conder conders condign condo condoes
condole condom condoms condone condor condors condos conduce conduct conduit
condyle cone coned cones coney coneys conf confab confabs confect confer
confers confess confest confide confine confirm confit confits confix conflux
conform confuse confute cong conga congaed congas congeal congee congeed
congees conger congers conges congest congii congius congo congos congou
congous congree congrue coni conia conic conical conics conidia conies conifer
coniine conima conin conine conines coning conins conium coniums conj conject
conjee conjeed conjees conjoin conjure conjury conk conked conker conkers
conkies conking conks conky conman conn connate connect conned conner conners
conning connive connote conns conoid conoids conquer cons consed conseil
consent conses consign consing consist consol console consols consort constr
consul consuls consult consume cont contact contain contd conte conteck
contemn contemp contend content contes contest context conto contort contos
contour contr contra contras contrat contrib control contuse conure conus
convect convene convent convert convex convey conveys convict convive convo
convoke convos convoy convoys cony coo cooccur cooch cooches coocoo cooed
cooee cooeed cooees cooer cooers cooey cooeyed cooeys coof coofs cooing
cooings cook cooked cooker cookers cookery cookey cookeys cookie cookies
cooking cookoff cookout cooks cooktop cooky cool coolant cooled cooler coolers
coolest coolie coolies cooling coolish coolly cools coolth coolths cooly coom
coomb coombe coombes coombs coomed cooming cooms coomy coon coonass cooncan
coondog coons coontie coonty coop cooped cooper coopers coopery cooping coops
coopt coopted coopts coos cooser coosers coost coot cootch cooter cooters
cootie cooties coots cop copaiba copaiva copal copalm copalms copals copay
copays cope copeck copecks coped copen copens copepod coper copered copers
copes copied copier copiers copies copihue copilot coping copings copious
copita copitas coplot coplots copout copouts copped copper coppers coppery
coppice coppies coppin copping coppins copple coppra coppras coppy copra
coprah coprahs copras cops copse copsed copses copshop copsing copsy copter
copters copula copulae copular copulas copy copyboy copycat copying copyism
copyist coquet coquets coquina coquito cor coracle coral coralla corals coram
coranto corban corbans corbe corbeau corbeil corbel corbels corbie corbies
corbina corby corcass cord cordage cordate corded corder corders cordial
cording cordite cordon cordons cords core cored coreign corella coremia coreq
coreqs corer corers cores corey corf corgi corgis coria coring corious corium
coriums corival cork corkage corked corker corkers corkier corking corks corky
corm cormel cormels cormoid cormous corms cormus corn cornage cornbin corncob
cornea corneae corneal corneas corned cornel cornels corner corners cornet
cornets cornett cornfed cornfly corni cornice cornier cornify cornily corning
cornist corno cornrow corns cornu cornua cornual cornus cornute cornuto corny
corody corolla corona coronae coronal coronas coronel coroner coronet coronis
corozo corozos corp corpora corps corpse corpses corpus corr corrade corral
corrals correct correl corrida corrido corrie corries corrode corrody corrupt
cors corsac corsacs corsage corsair corse corses corset corsets corslet
corsned corso corsos cortex cortile cortili cortin cortina cortine cortins
coruler corves corvet corvets corvid corvids corvina corvine corvus cory
corymb corymbs coryza coryzal coryzas cos cose cosec cosech cosechs cosecs
cosed coses coset cosets cosey coseys cosh coshed cosher coshers coshery
coshes coshing cosie cosied cosier cosies cosiest cosign cosigns cosine
cosines cosing cosmea cosmeas cosmic cosmid cosmids cosmism cosmist cosmos
cosplay coss cossack cosses cosset cossets cossie cossies cost costa costal
costals costar costard costars costate coste costean costed coster costers
costes costing costive costly costrel costs costume costus cosy cosying cot
cotan cotans cote coteau coteaus coteaux coted coterie cotes coth coths
cothurn cotidal coting cotinga cotise cotised cotises cotland cots cott cotta
cottage cottar cottars cottas cotte cotted cotter cotters cottid cottier
cottise cottoid cotton cottons cottony cotts cotwal cotwals cotyle cotyles
cotype cotypes coucal coucals couch couched couchee coucher couches coudes
cougar cougars cough coughed cougher coughs couguar could couldst coulis
couloir coulomb coulter council counsel count counted counter country counts
county coup coupe couped coupee coupees couper coupers coupes couping couple
coupled coupler couples couplet coupon coupons coups coupure courage courant
courb courier courlan course coursed courser courses court courted courter
courtly courts cousin cousins couteau couter couters couth couther couthie
couths couthy coutil coutils couture couvade couvert covary cove coved covelet
coven covens covent covents cover covered coverer covers covert coverts
coverup coves covet coveted coveter covets covey coveys covin coving covings
covins covyne covynes cow cowage cowages cowal cowals cowan cowans coward
cowards cowbane cowbell cowbind cowbird cowboy cowboys cowed cowedly cower
cowered cowers cowfish cowflap cowflop cowgirl cowhage cowhand cowheel cowherb
cowherd cowhide cowier cowiest cowing cowish cowitch cowl cowled cowlick
cowlike cowling cowls cowman cowmen cowp cowpat cowpats cowpea cowpeas cowpie
cowpies cowplop cowpoke cowpox cowps cowrie cowries cowrite cowrote cowry cows
cowshed cowskin cowslip cowtree cowweed cowy cox coxa coxae coxal coxalgy
coxcomb coxed coxes coxing coxitis coxless coxy coy coydog coydogs coyed coyer
coyest coying coyish coyly coyness coyote coyotes coypou coypous coypu coypus
coys coz coze cozed cozen cozened cozener cozens cozes cozey cozeys cozie
cozied cozier cozies coziest cozily cozing cozy cozying cozzes cp cpd cpl cps
cpu cpus cr craal craaled craals crab crabbed crabber crabby crabs crack
cracked cracker crackle crackly cracks crackup cracky cradle cradled cradler
cradles craft crafted crafter crafts crafty crag cragged craggy crags craig
craigs crake craked crakes craking cram crambe crambes crambo crambos crammed
crammer cramp cramped crampet crampit crampon cramps crampy crams cran cranage
cranch crane craned cranes crania cranial craning cranium crank cranked
cranker crankle crankly cranks cranky crannog cranny crans crants crap crapaud
crape craped crapes craping crapola crapped crapper crappie crappy craps crapy
crare crares crases crash crashed crasher crashes crasis crass crasser crassly
cratch crate crated crater craters crates crating craton cratons cratur
craturs craunch cravat cravats crave craved craven cravens craver cravers
craves craving craw crawdad crawl crawled crawler crawls crawly craws cray
crayer crayers crayola crayon crayons crays craze crazed crazes crazier
crazies crazily crazing crazy creagh creaghs creak creaked creaks creaky cream
creamed creamer creams creamy creance creant crease creased creaser creases
creasy create created creates creatic creator cred credal credent credit
credits credo credos creed creedal creeds creeing creek creeks creeky creel
creeled creels creep creeped creeper creepie creeps creepy creese creesed
creeses creesh creeshy cremate creme cremes cremini cremona cremor cremors
cremsin crena crenas crenate crenel crenels creole creoles creosol crepe
creped crepes crepey crepier creping crepon crepons crept crepy cresol cresols
cress cresses cresset cressy crest crestal crested creston crests cresyl
cresyls cretic cretics cretin cretins cretism cretons crevice crew crewcut
crewe crewed crewel crewels crewing crewman crewmen crews criant crib cribbed
cribber cribble cribs crick cricked cricket crickey cricks cricky cricoid
cried crier criers cries crikey crikeys crim crime crimed crimen crimes
crimina crimine criming criminy crimmer crimp crimped crimper crimple crimps
crimpy crimson crinal crinate crine crined crines cringe cringed cringer
cringes cringle crining crinite crinkle crinkly crinoid crinose crinum crinums
criolla criollo crip cripe cripes cripple crips cris crise crises crisic
crisis crisp crisped crispen crisper crispin crisply crisps crispy crissa
crissal crissum crista cristae cristas crit crith criths critic critics crits
critter crittur croak croaked croaker croaks croaky croc crocein croche
croches crochet croci crocine crock crocked crocket crocks crocs crocus croft
crofter crofts crojik crojiks cromack crombie crone crones cronet cronies
cronish cronk crony crook crooked crooks croon crooned crooner croons crop
cropful cropped cropper croppie croppy crops croquet croquis crore crores
crosier cross crosse crossed crosser crosses crossly crotal crotala crotals
crotch croton crotons crottin crottle crouch croup croupe crouped crouper
croupes croupon croups croupy crouse crout crouts crow crowbar crowd crowded
crowder crowdie crowds crowdy crowed crower crowers crowing crown crowned
crowner crownet crowns crows crowtoe croze crozer crozers crozes crozier cru
crubeen cruces crucial crucian crucify cruck crucks crud crudded cruddy crude
crudely cruder crudes crudest crudity cruds crudy cruel crueler cruelly cruels
cruelty cruet cruets cruft crufted crufts crufty cruise cruised cruiser
cruises cruive cruives cruller crumb crumbed crumber crumble crumbly crumbs
crumbum crumby crumen crumens crummie crummy crump crumped crumpet crumple
crumply crumps crumpy crunch crunchy crunkle crunode cruor cruores cruors
crupper crura crural crus crusade crusado cruse cruses cruset crusets crush
crushed crusher crushes crusian crusie crusies crusily crust crusta crustae
crustal crusted crustie crusts crusty crutch crux cruxes cruzado crwth crwths
cry crybaby cryer crying cryings cryogen cryonic crypt cryptal cryptic crypto
crypton cryptos crypts cryst crystal cs csc csch ct ctene ctenes ctenoid ctn
ctr cts cu cuatro cuatros cub cubage cubages cubbed cubbies cubbing cubbish
cubby cube cubeb cubebs cubed cuber cubers cubes cubhood cubic cubica cubical
cubicle cubicly cubics cubing cubism cubisms cubist cubists cubit cubital
cubiti cubits cubitus cubless cuboid cuboids cubs cuckold cuckoo cuckoos cud
cudbear cudden cuddie cuddies cuddle cuddled cuddler cuddles cuddly cuddy
cudgel cudgels cuds cudweed cue cueball cued cueing cueist cueists cues cuesta
cuestas cuff cuffed cuffin cuffing cuffins cuffs cuif cuifs cuing cuirass
cuish cuishes cuisine cuisse cuisses cuit cuits cuittle cuke cukes culch
culches culchie culet culets culex culexes culices culicid cull cullay cullays
culled culler cullers cullet cullets cullied cullies culling cullion cullis
culls cully culm culmed culmen culmens culming culms culotte culpa culpae
culprit cult cultch culter culti cultic cultish cultism cultist cults culture
cultus culver culvers culvert cum cumarin cumbent cumber cumbers cumbia
cumbias cumec cumecs cumin cumins cummer cummers cummin cumming cummins
cumquat cums cumshaw cumuli cumulus cundum cundums cuneal cuneate cunette
cunner cunners cunning cunt cunts cup cupcake cupel cupeled cupeler cupels
cupful cupfuls cupgall cuphead cupid cupids cuplike cupman cupmen cupola
cupolar cupolas cuppa cuppas cupped cupper cuppers cuppier cupping cuppy
cupric cuprite cuprous cuprum cuprums cups cupsful cupula cupular cupule
cupules cur curable curably curacy curagh curaghs curara curaras curare
curares curari curaris curat curate curated curates curator curb curbed curber
curbers curbing curbs curch curches curcuma curd curded curdier curding curdle
curdled curdler curdles curds curdy cure cured curer curers cures curet curets
curette curf curfew curfews curfs curia curiae curial curias curie curies
curiet curing curio curios curiosa curious curite curites curium curiums curl
curled curler curlers curlew curlews curlier curlike curlily curling curls
curly curn curney curns curr currach curragh curran currans currant curred
current currie curried currier curries curring currish currs curry curs cursal
curse cursed curser cursers curses cursi cursing cursive cursor cursors
cursory curst cursus curt curtail curtain curtal curtals curtana curtate
curter curtest curtesy curtly curtsey curtsy curule curvate curve curved
curves curvet curvets curvey curvier curving curvity curvy cuscus cusec cusecs
cush cushat cushats cushaw cushaws cushes cushier cushily cushion cushy cusk
cusks cusp cuspal cuspate cusped cuspid cuspids cuspis cusps cuss cussed
cusser cussers cusses cussing cusso cussos custard custode custody custom
customs custos custrel cut cutaway cutback cutbank cutch cutcha cutches
cutdown cute cutely cuter cutes cutest cutesy cutey cuteys cuticle cutie
cuties cutikin cutin cutins cutis cutises cutlass cutler cutlers cutlery
cutlet cutlets cutline cutling cutoff cutoffs cutout cutouts cutover cuts
cuttage cutter cutters cutties cutting cuttle cuttled cuttles cutto cuttoe
cuttoes cutty cutup cutups cutwork cutworm cuvette cuz cw cwm cwms cwt cyan
cyanate cyanic cyanid cyanide cyanids cyanin cyanine cyanins cyanite cyanize
cyano cyans cyathus cyborg cyborgs cybrid cybrids cycad cycads cycas cycases
cycasin cyclase cycle cycled cycler cyclers cyclery cycles cyclic cyclin
cycling cyclins cyclist cyclize cyclo cycloid cyclone cyclops cyclos cyclus
cyeses cyesis cygnet cygnets cyl cylices cylix cyma cymar cymars cymas cymatia
cymbal cymbalo cymbals cyme cymene cymenes cymes cymlin cymling cymlins cymoid
cymol cymols cymose cymous cynic cynical cynics cynipid cypres cypress cyprian
cyprid cyprids cyprine cypris cyprus cypsela cyst cystein cystic cystid
cystids cystine cystoid cysts cytase cyte cytes cytisi cytisus cytode cytodes
cytoid cyton cytons cytosol czapka czapkas czar czardas czardom czarina
czarism czarist czars dace daces dacha dachas dacite dacites dacker dackers
dacoit dacoits dacoity dacron dacrons dactyl dactyli dactyls daddock daglock
dance danced dancer dancers dances dancey dancier dancing dancy darcies darcy
darcys daric darics datcha datchas daturic daycare daypack dc deacon deacons
debacle debauch debouch dec decad decadal decade decades decads decaf decaff
decaffs decafs decagon decal decalog decals decamp decamps decanal decane
decanes decani decant decants decapod decarb decarbs decare decares decay
decayed decayer decays deccie deccies decd decease deceit deceits deceive
decency decent decern decerns deciare decibel decide decided decider decides
decidua decile deciles decimal deck decked deckel deckels decker deckers
decking deckle deckled deckles decko deckoed deckos decks decl declaim declare
declass declaw declaws decline deco decoct decocts decode decoded decoder
decodes decoke decoked decokes decolor decon decons decor decors decorum decos
decoy decoyed decoyer decoys decree decreed decreer decrees decreet decresc
decrew decrial decried decrier decries decrown decry decrypt dectet dectets
decuman decuple decuply decuria decurve decury deduce deduced deduces deduct
deducts deface defaced defacer defaces defacto defect defects deficit deflect
defocus deforce defrock defunct dehisce deice deiced deicer deicers deices
deicide deicing deictic deific deistic deject dejecta dejects delice delices
delict delicts delphic deltaic deltic demic demonic demotic deontic depict
depicts dermic derrick desc descale descant descend descent descry detach
detect detects detick deticks detract deuce deuced deuces deucing device
devices devoice dewclaw dezinc dezincs dharmic diacid diacids diact dialect
diarch diarchy dibasic dicast dicasts dice dicebox diced dicer dicers dices
dicey dich dichord dicier diciest dicing dicings dick dicked dickens dicker
dickers dickey dickeys dickie dickier dickies dicking dicks dickty dicky
dickys dicliny dicofol dicot dicots dicotyl dict dicta dictate dictier diction
dictum dictums dicty dicy dicycly didact didacts didicoi didicoy dieback
digicam dimeric dineric dinic dinics diocese dioecy diploic dipodic diptyca
diptych direct directs disc discage discal discant discard discase disced
discept discern discerp disci discide discing disco discoed discoer discoid
discord discos discs discure discus discuss disject disomic dispace dissect
distich ditch ditched ditcher ditches divorce doc docent docents docetic
docible docile dock dockage docked docken dockens docker dockers docket
dockets docking dockize docks docs doctor doctors dogcart dogface dogsick
dolce dolces dolci domic domical domicil doocot doocots dorlach dormice
dorneck dornick dornock dotcom dotcoms douc douce doucely doucet douceur
douche douched douches doucine doucs dovecot dracena drachm drachma drachms
drack dracone drastic dreck drecks drecky dreich drench dromic drucken druidic
dryadic drydock duarchy ducal ducally ducat ducats ducdame duce duces duchess
duchies duchy duci duck ducked ducker duckers duckie duckier duckies ducking
duckpin ducks ducky duct ductal ducted ductile ducting ducts ductule dulcet
dulcets dulcian dulcify dulcite dulcose dulotic dunce duncery dunces dunch
dunched dunches duncish dunitic dunnock durance duroc durocs dutch dutches
dyadic dyadics dyarchy dynamic dysuric each earache earcap earcon earcons
earlock earpick ebonics ecad ecads ecbole ecboles ecbolic ecce eccl ecco
eccrine ecdyses ecdysis ecdyson eceses ecesic ecesis echard echards eche eched
echelle echelon eches echidna eching echini echinus echium echiums echo echoed
echoer echoers echoes echoey echoic echoing echoism echoist echoize echos echt
eclipse eclogue eclose eclosed ecloses ecocide ecod ecol ecology econ economy
econut econuts ecotage ecotone ecotype ecru ecrus ecstasy ectases ectasia
ectasis ectatic ecthyma ectopia ectopic ectopy ectozoa ectypal ectype ectypes
ecu ecus eczema eczemas edacity edaphic eddaic edenic edict edictal edicts
edifice educ educate educe educed educes educing educt eductor educts efface
effaced effacer effaces effect effects efforce egence egences egency eggcase
eggcup eggcups eidetic eidolic eirenic eject ejecta ejected ejector ejects
ekistic elance elanced elances elastic elchee elchees elchi elchis eldrich
elect elected electee elector electro elects elegiac elench elenchi elflock
elicit elicits ellagic elocute eltchi eltchis embace embaced embaces emblic
emblics embolic embrace emcee emceed emcees emetic emetics emic emicant
emicate empiric emplace enact enacted enactor enacts enarch enatic enbloc enc
encage encaged encages encamp encamps encase encased encases encash encave
enchafe enchain enchant encharm enchase encina encinal encinas encl enclasp
enclave enclose encloud encode encoded encoder encodes encolor encomia encore
encored encores encraty encrust encrypt ency encyst encysts endarch endemic
energic enface enfaced enfaces enforce engrace enhance eniac eniacs enlace
enlaced enlaces enlock enlocks enolic enounce enrace enrich enteric entice
enticed enticer entices entomic entopic entotic enzymic eocene eosinic epacrid
epacris epact epacts eparch eparchs eparchy epeiric ephebic epic epical
epicarp epicede epicene epicism epicist epics epicure epigeic episcia epizoic
epoch epocha epochal epochas epochs epodic erect erected erecter erectly
erector erects eremic erethic ergodic ergotic eriach eriachs eric erica ericas
erick ericks ericoid erics eristic erotic erotica erotics errancy erratic
eruct eructed eructs esc escape escaped escapee escaper escapes escar escarp
escarps escars eschar eschars escheat eschew eschews escolar escort escorts
escot escoted escots escribe escroc escrocs escrol escroll escrols escrow
escrows escuage escudo escudos esculin esnecy essence estoc estocs estrich
etacism etc etch etchant etched etcher etchers etches etching etheric ethic
ethical ethics ethnic ethnics ethylic etic etymic etypic eucain eucaine euchre
euchred euchres euclase eucrite eugenic eunuch eunuchs eupneic eustacy evacuee
evict evicted evictee evictor evicts evince evinced evinces evocate exact
exacta exactas exacted exacter exactly exactor exacts exarch exarchs exarchy
exc exceed exceeds excel excels except excepts excerpt excess exch excide
excided excides excimer exciple excise excised excises excite excited exciter
excites exciton excitor excl exclaim exclave exclude excreta excrete excudit
excusal excuse excused excuser excuses exec execs execute exilic exocarp
exodic exonic exosmic exotic exotica exotics expect expects expunct exscind
exsect exsects extinct extract eyecup eyecups fabric fabrics fac facade
facades face faced faceman facemen faceoff facer facers faces facet facete
faceted facets faceup facia faciae facial facials facias faciend facies facile
facing facings fack facked facking facks fact factful factice faction factis
factive factoid factor factors factory facts factual factum factums facture
facula faculae facular faculas faculty faecal faeces falcade falcate falces
falcon falcons falcula fallacy fanac fanacs fanatic fancied fancier fancies
fancify fancily fancy fanfic fanfics faradic farce farced farcer farcers
farces farceur farci farcie farcied farcies farcify farcin farcing farcy
farruca fasces fasci fascia fasciae fascial fascias fascine fascio fascism
fascist fatback fatidic faucal faucals fauces faucet faucets faucial fayence
fec fecal feces fecht fechted fechter fechts fecial fecials fecit feck feckly
fecks fecula feculae fecund felsic felucca fence fenced fencer fencers fences
fencing fennec fennecs ferric fescue fescues fetch fetched fetcher fetches
fetich fetiche fetlock fiacre fiacres fiaschi fiasco fiascos fice fices fiche
fiches fichu fichus ficin ficins fickle fickler fickly fico ficoes ficos
fictile fiction fictive fictor ficus ficuses fierce fiercer filacer filch
filched filcher filches filmic finance finback finca fincas finch finched
finches finical finicky finnac finnack finnacs finnock fisc fiscal fiscals
fiscs fistic fitch fitches fitchet fitchew fitchy fjordic flaccid flack
flacked flacker flacket flacks flacon flacons flanch flatcap flatcar flaunch
fleck flecked flecker flecks flecky fleece fleeced fleecer fleeces fleech
fleecy flench fletch flic flick flicked flicker flicks flics flinch flitch
floc flocced flocci floccus flock flocked flocks flocky flocs flounce flouncy
fluence fluency flueric fluidic fluoric flyback flysch focal focally foci
focus focused focuser focuses folacin folic force forced forceps forcer
forcers forces forcing forecar formic formica fossick fracas frack fracked
fracks fract fractal fracted fracti fracts fractur fractus franc francs
frantic fratch fratchy freckle freckly french fresco frescos frock frocked
frocks frolic frolics frounce fructan fructed fuchsia fuchsin fuci fuck fucked
fucker fuckers fucking fuckoff fucks fuckup fuckups fucoid fucoids fucose
fucoses fucous fucus fucused fucuses fulcra fulcrum fumaric functor fundic
fungic funicle furcal furcate furcula furcule furnace fusc fuscous fustic
fustics fustoc fustocs futchel futharc futhorc futtock fyce fyces galenic
gallic galoche galyac galyacs gametic gamic ganache ganch ganched ganches
garlic garlics garvock gascon gascons gastric gauche gaucher gaucho gauchos
geck gecked gecking gecko geckoes geckos gecks geechee gelcap gemaric generic
genetic genic genlock genomic geocode geodic geoduck geofact georgic gertcha
gestic giltcup gimmick giocoso gironic glacial glacier glacis glance glanced
glancer glances glitch glitchy glochid glottic glucan glucans glucina glucose
glunch glycan glycans glycin glycine glycins glycol glycols glycose glycyl
glycyls glyphic glyptic gnathic gnocchi gnomic gnostic gocart goetic gonadic
gonidic gorcock gorcrow gotcha gotchas gothic gothics gouache goyisch grace
graced graces gracile gracing grackle graphic graunch grece greces grecize
grecque greeces grice gricer gricers grices gricing griece grieced grieces
grimace grinch grocer grocers grocery grockle grouch grouchy grutch guacin
guaco guacos guaiac guaiacs guanaco guck gucks gucky guichet gulch gulches
gundeck gunlock gweduc gweduck gweducs gymnic gynecia gynecic gyrocar hacek
haceks hachis hachoo hachure hack hackbut hacked hackee hackees hacker hackers
hackery hackie hackies hacking hackish hackle hackled hackler hackles hacklet
hacklog hackly hackman hackmen hackney hacks hacksaw haddock hagadic haick
haicks haircap haircut halacha halakic halcyon hammock hance hances handcar
haptic haptics haricot hassock hatch hatched hatchel hatcher hatches hatchet
hatrack hattock haunch havoc havocs hawbuck haycock hayrack hayrick hebetic
hech hechs heck heckle heckled heckler heckles hecks heckuva hectare hectic
hectics hector hectors hedonic helcoid heliac helical heliced helices helicon
hellcat hematic hemic hemlock hence hences hencoop henotic henpeck hepatic
hepcat hepcats herdic herdics heretic heroic heroics heteric heuch heuchs
hexact hexacts hexadic hexarch hexylic hibachi hic hicatee hiccup hiccups
hiccupy hick hickey hickeys hickie hickies hickish hickory hicks hics hijack
hijacks hillock hincty hippic hircine hitch hitched hitcher hitches hitchy hoc
hock hocked hocker hockers hocket hockets hockey hockeys hocking hocks hocus
hocused hocuses hoecake hogback hoick hoicked hoicks holmic hommock honcho
honchos hooch hooches hoolock hootch hopsack hospice hotcake hotch hotched
hotches huaca huacas huanaco hubcap hubcaps huck huckle huckles hucks huffcap
huic humect humects humic hummock hunch hunched hunches hunnic hutch hutched
hutches hyacine hydric hyenic hylic hymnic hypnic hypnics hypoxic hyraces
iambic iambics iatric ibices ice iceball iceberg iceboat icebox icecap icecaps
iced icefall icefish icefloe iceless icelike iceman icemen icepack icepick
icer icers ices icespar ich ichabod ichnite ichor ichors ichs ichthic ichthus
ichthys icicle icicled icicles icier iciest icily iciness icing icings ick
icker ickers ickier ickiest ickily icky icon icones iconic iconify iconize
icons ictal icteric icterid icterus ictic ictus ictuses icy identic idiocy
idiotcy idiotic idyllic ikonic ileac iliac iliacus ilices illicit illitic
illogic imidic impact impacts impeach inarch inc incage incaged incages incant
incants incase incased incases incave incavi incavo inced incede inceded
incedes incense incent incents incept incepts incest incests inch inchase
inched incher inchers inches inching inchpin incing incipit incisal incise
incised incises incisor incite incited inciter incites incivil incl inclasp
incle incline inclip inclips inclose include incog incogs income incomer
incomes inconnu incony incr incross incrust incs incubi incubus incudal
incudes incult incur incurs incurve incus incuse incused incuses incut indic
indican indices indicia indict indicts induc induce induced inducer induces
induct inducts inexact infancy infarct infect infects inflect inflict inforce
infract inject injects injunct inlace inlaced inlaces inlock inlocks inocula
inscape insculp insect insects inspect intact invoice inwick inwicks ioctl
iodic ionic ionics ipecac ipecacs iracund irenic irenics iridic iritic ironic
ischia ischial ischium ismatic isochor isocrat isopach isotach isthmic itacism
italic italics itch itched itches itchier itchily itching itchy jacal jacales
jacals jacamar jacana jacanas jacchus jacent jacinth jack jackal jackals
jackass jackdaw jacked jackeen jacker jackers jacket jackets jackies jacking
jackleg jacklit jackman jackmen jackpot jacks jacksie jacksy jacky jacobin
jacobus jaconet jacuzzi jaditic jalapic jannock jaunce jaunced jaunces jct
jetpack jicama jicamas jock jocked jockey jockeys jocking jocko jockos jocks
jocose jocular jocund jounce jounced jounces jouncy joyance juice juiced
juicer juicers juices juicier juicily juicing juicy jumbuck junco juncoes
juncos juncus juridic justice kaccha kacchas kacha kachcha kacheri kachina
kalpac kalpacs kamichi kaonic karmic karstic katcina kc kcal kebbock kebbuck
keck kecked kecking keckle keckled keckles kecks keckses kecksy keech keeches
kench kenches kenotic keramic kerchoo ketch ketches ketchup ketonic ketotic
keycard kiack kiacks kick kickass kicked kicker kickers kickier kicking
kickoff kickout kicks kickup kickups kicky kidcom kidcoms killcow killick
killock kimchee kimchi kimchis kinchin kincob kincobs kinesic kinetic kingcup
kirsch kitchen kitsch kitschy klatch klatsch klick klicks klooch klootch knack
knacked knacker knacks knacky kneecap knicker knicks knitch knock knocked
knocker knocks knockup knuckle knuckly kolache kolacky kopeck kopecks kuchcha
kuchen kuchens kutch kutcha kutches kvetch kvetchy kwacha kwachas kyack kyacks
kylices lac lace laced laceman lacer lacers laces lacet lacets lacey laches
lacier laciest lacily lacing lacings lacinia lack lacked lacker lackers lackey
lackeys lacking lacks lacmus laconic lacquer lacquey lacs lactam lactams
lactary lactase lactate lacteal lactean lactic lactone lactose lacuna lacunae
lacunal lacunar lacunas lacune lacunes lacy ladycow laic laical laicals laich
laichs laicism laicity laicize laics lancado lance lanced lancer lancers
lances lancet lancets lanch lanched lanches lancing larceny larch larchen
larches lascar lascars lassock latch latched latches latchet latence latency
latices lattice launce launces launch lavrock layback leach leached leacher
leaches leachy lech leched lecher lechers lechery leches leching lechwe
lechwes lect lectern lectin lectins lection lector lectors lects lecture
lecturn lecythi leech leeched leechee leeches legacy lenitic lentic lesbic
lettuce leuch leucin leucine leucins leucite leucoma levitic lexemic lexica
lexical lexicog lexicon lice licence license licente lich lichee lichees
lichen lichens liches lichi lichis licht lichted lichtly lichts licit licitly
lick licked licker lickers licking licks lictor lictors lilac lilacs limacel
limaces limbeck limbic limnic linac linacs linch linches linchet linecut
lingcod linocut lioncel lipemic lipidic litchi litchis lithic lithics litotic
loach loaches loca local locale localed locales locally locals locate located
locater locates locator lochan lochans lochia lochial lochias loci lock
lockage lockbox locked locker lockers locket lockets lockful locking lockjaw
lockman lockmen locknut lockout lockram locks lockset lockup lockups loco
locoed locoes locoing locoism locoman locomen locos locular locule loculed
locules loculi loculus locum locums locus locust locusta locusts logchip logic
logical logics lolcat lolcats lorcha lorchas loric lorica loricae lotic louche
lubric lucarne luce lucence lucency lucent lucern lucerne lucerns luces lucid
lucidly lucifer lucigen lucite lucites luck lucked lucken luckie luckier
luckies luckily lucking lucks lucky lucre lucres lucuma lucumas lucumo lucumos
ludic luetic luetics lunacy lunatic lunch lunched luncher lunches lurch
lurched lurcher lurches lustick lycea lyceum lyceums lych lychee lychees
lyches lychnis lycopod lycra lycras lyncean lynch lynched lyncher lynches
lynchet lyric lyrical lyricon lyrics lytic mac macaber macabre macaco macacos
macadam macaque macaw macaws macchia macchie mace maced macer macers maces
mach machair machan machans mache maches machete machine macho machos machree
machs machzor macing mack mackle mackled mackles macks macle macled macles
macon macons macoya macoyas macrami macro macron macrons macros macs macula
macular maculas macule maculed macules macumba madcap madcaps maffick mafic
magic magical magics mailcar malacca malacia malefic maleic malic malice
maliced malices malicho mammock manacle manche manches manchet mancus mandioc
maniac maniacs manic manics manihoc manioc manioca maniocs manjack manpack
mantic mantric maraca maracas marasca marc marcato marcel marcels march
marched marchen marcher marches marcs masc mascara mascle mascled mascles
mascon mascons mascot mascots masculy masonic mastic mastich mastics match
matched matcher matches matchet matchup matico maticos matric matrice matrics
mattock meacock mecca meccas mech meconic meconin medacca medevac mediacy
medic medical medick medicks medico medicos medics meercat meiotic melanic
melic melodic memetic menace menaced menacer menaces menadic menisci mensch
merc mercat mercats mercer mercers mercery merchet mercies mercify mercs
mercury mercy meropic mesarch mescal mescals mescla mesclas mesclum mesclun
mesic mesonic metcast metic metical metics metonic metopic metric metrics
mezcal mezcals miasmic mic mica micas micate micated micates mice micell
micella micelle micells miche miched micher michers miches miching mick mickey
mickeys mickies mickle mickler mickles micks micky mico micos micra micrify
micro microbe microhm micron microns micros mics miction midcult milch milchig
mimetic mimic mimical mimicry mimics mince minced mincer mincers minces
minceur mincier mincing mincy minicab minicam minicar minorca miotic miotics
miracle mirific misact misacts misc miscall miscast miscite miscode miscoin
miscook miscopy miscue miscued miscues miscut miscuts miskick misluck mistico
mitch mitched mitches mitotic mnemic mobcap mobcaps moc mocha mochas mochila
mock mockado mockage mocked mocker mockers mockery mocking mocks mockup
mockups mocock mococks mocs mocuck mocucks modica modicum mohican mollusc
moloch molochs mommuck monacid monact monadic monarch monocle monocot monodic
monoecy mooch mooched moocher mooches morceau moriche morocco moronic morphic
morrice mortice mosaic mosaics motific motivic motoric motuca motucas mouch
mouched moucher mouches mucate mucates much muchel muches muchly mucho mucic
mucid mucigen mucin mucins muck mucked mucker muckers muckier muckily mucking
muckle muckles mucks mucky mucluc muclucs mucoid mucoids mucor mucors mucosa
mucosal mucosas mucose mucous mucro mucros mucus mucuses mudcap mudcaps mudcat
mudcats mudpack mudrock mudscow mulch mulched mulches mulct mulcted mulcts
mullock munch munched muncher munches munchie mundic muntjac muonic murices
musca muscae muscat muscats muscid muscids muscle muscled muscles muscly
muscoid muscone muscose music musical musick musicks musics mutch mutches
mutuca mutucas myalgic myc mycele myceles mycelia mycetes mycol mycoses
mycosis mycotic mycs myopic myopics myotic myotics myrica myricas myrrhic
mystic mystics mythic nacarat nacelle nach nachas nache naches nacho nachos
nacket nackets nacre nacred nacres nacrite nacrous nance nances nancies nancy
nancys narc narced narceen narcein narcing narcism narcist narco narcoma
narcos narcose narcs naric nascent nastic natch natches nautch nautic nautics
navarch neanic nebbich nebeck nebecks neck necked necker neckers necking
necklet necks necktie necrose nectar nectars nectary neglect nematic neocon
neocons nephric nepotic neritic netback neumic neustic newcome niacin niacins
niblick nicad nicads nice niceish nicely nicer nicest nicety niche niched
nicher nichers niches niching nicht nick nickar nickars nicked nickel nickels
nicker nickers nicking nickle nickled nickles nicks nicoise nicol nicols
nicotin nictate niece nieces nimonic nincom nincoms niobic nitchie nitpick
nitric nocake nocakes nocent nocents nochel nochels nock nocked nocket nockets
nocking nocks noctua noctuas noctuid noctule nocturn nocuous nodical noetic
nomadic nomarch nomic nonacid noncash nonce nonces noncola noncom noncome
noncoms noncon nonfact nonsuch noplace nordic norice noritic nostoc nostocs
notch notched notchel notcher notches notchy notice noticed noticer notices
novice novices noyance nuance nuanced nuances nubuck nubucks nucelli nucha
nuchae nuchal nuchals nuchas nucleal nuclear nuclei nucleic nuclein nucleon
nucleus nuclide nucule nucules nudnick numeric nuncio nuncios nuncle nuncles
nutcase nutpick nymphic oarlock oatcake obconic obduce obeche obeches object
objects obscene obscure obtect oca ocarina ocas occamy occas occiput occlude
occult occults occupy occur occurs ocean oceanic oceanid oceanog oceans
ocellar ocelli ocellus oceloid ocelot ocelots och oche ocher ochered ochers
ochery ochone ochones ochre ochrea ochreae ochred ochres ochring ochroid
ochrous ochry ochs ocker ockers ocrea ocreae ocreate oct octa octad octadic
octads octagon octal octan octane octanes octanol octans octant octants
octapla octas octaval octave octaves octavo octavos octet octets octett
octette octetts octofid octopi octopod octopus octroi octrois octuor octuors
octuple octuply octyl octyls ocular oculars oculate oculi oculist oculus odic
odontic oecist oecists offcast offcome offcut offcuts office officer offices
offscum ogamic oghamic ogmic ohmic oilcake oilcamp oilcan oilcans oilcup
oilcups oleic olfact olfacts olicook olycook omicron omnific once oncer oncers
onces oncogen oncome oncomes oncost oncosts oncus oneiric oniric ontic onycha
onychas onychia oocyst oocysts oocyte oocytes oolitic oologic oomiac oomiack
oomiacs ootheca opacify opacity opacous opcode opcodes ophitic oporice opsonic
optic optical optics opuscle orach orache oraches orachs oracies oracle
oracled oracles oracy orc orca orcas orcein orceins orch orchard orchat orchel
orchels orchid orchids orchil orchils orchis orcin orcine orcinol orcins orcs
orectic organic orgiac orgic oriency orifice orphic orrice orrices oscheal
oscine oscines oscula oscular oscule oscules osculum oshac oshacs osmatic
osmic osmics osmotic ossicle ossific ostraca ostrich otalgic otic otitic
otocyst ouch ouched ouches ouching ounce ounces outact outacts outback outcall
outcast outchid outcity outcome outcook outcrop outcrow outcry outecho outface
outkick outpace outrace outrock outwick overact overcoy overcut ovicide
oviduct ovisac ovisacs ovonic ovonics owche owches oxalic oxcart oxcarts
oxidic oxyacid oxyntic ozonic pac paca pacable pacas pace paced pacer pacers
paces pacey pacha pachak pachaks pachas pachisi pachuco pacier paciest pacific
pacify pacing pack package packed packer packers packet packets packing packly
packman packmen packrat packs packwax packway paco pacos pacs pact paction
pacts pactum pacy paczki paddock padlock paeonic painch paiocke pajock palace
palaced palaces paludic panacea panache pancake panchax pandect panic panick
panicks panicky panicle panics panicum panisc paniscs pannick panocha panoche
papacy paprica paracme parcel parcels parch parched parches paretic parodic
parotic parrock parsec parsecs pascal pascals paschal pascual pataca patacas
patch patched patcher patches patchy patency pathic pathics patonce patrick
patrico paucity paunch paunchy payback pc pct peace peaced peaces peach
peached peacher peaches peachy peacing peacoat peacock peacod peacods pearce
peascod pec pecan pecans peccant peccary peccavi pech pechan pechans peched
peching pechs peck pecked pecker peckers peckier pecking peckish pecks pecky
pecs pectase pectate pecten pectens pectic pectin pectins pectize pectose
peculia pedetic pedicab pedicel pedicle pedocal pelagic pelican pelitic
pellock peloric pelvic pelvics pemican penance pence pencel pencels pencil
pencils penicil penoche pentact pentice penuche penuchi peptic peptics peracid
peract percale percase percent percept perch perched percher perches percine
percoct percoid percuss perfect pericon persico petcock phacoid phaeic phallic
phasic phatic phenic phobic phobics phoca phocae phocas phocine phonic phonics
photic photics phrenic phylic physic physics pianic pibroch pic pica picacho
picador pical picamar picante picara picaras picaro picaros picas piccata
piccies piccolo piccy pice picene piceous picine pick pickax pickaxe picked
pickeer picker pickers pickery picket pickets pickier picking pickle pickled
pickler pickles pickmaw pickoff pickout picks pickup pickups picky picnic
picnics picolin picong picongs picot picoted picotee picots picquet picra
picrate picric picrite pics picture picul piculet piculs piddock piece pieced
piecen piecens piecer piecers pieces piecing pierce pierced piercer pierces
pilch pilcher pilches pilcorn pilcrow pillock pincase pincer pincers pinch
pinched pincher pinches pinnace pinnock pionic piperic piracy piratic piscary
piscina piscine pisco piscos pitch pitched pitcher pitches pitchy placard
placate place placebo placed placer placers places placet placets placid
placing placit placita placits plack placket placks placoid plaice plaices
planch planche plasmic plastic playact pleach plectra plectre plench pleonic
pleuch pleuchs pliancy plica plicae plical plicate ploce pluck plucked plucker
plucks plucky plumbic plumcot poach poached poacher poaches poachy pochard
pochay pochays pochoir pock pockard pocked pocket pockets pockier pockily
pocking pockpit pocks pocky poco pocosen pocosin pocoson podalic podcast
poditic poetic poetics polacca polacre polecat polemic police policed policer
polices policy politic pollack pollock polyact polycot pomace pomaces ponce
ponceau ponced ponces poncho ponchos poncing poncy pontic pontics pooch
pooched pooches poonac poonacs poonce poonced poonces popcorn porch porches
porcine porcini porcino porrect portico postdoc potamic potch potche potched
potcher potches potence potency potiche potlach potluck pouch pouched pouches
pouchy pounce pounced pouncer pounces pouncet practic prance pranced prancer
prances preace preach preachy preacts precalc precast precava precede precent
precept precess precipe precise precode precook precool precoup precure precut
precuts predict preface prefect prelacy prelect prepack prepuce prerace
prerock priapic price priced pricer pricers prices pricey pricier pricily
pricing prick pricked pricker pricket prickle prickly pricks pricky pricy
primacy prince princes princox privacy proc procarp proceed process proctal
proctor procure produce product proface project prootic prosaic prosect
protect prussic psalmic pschent psionic psoatic psocid psocids psocine psoric
psych psyche psyched psyches psychic psycho psychol psychos psychs ptarmic
ptotic pubic public publics puca puccoon puce pucelle puces puck pucka pucked
pucker puckers puckery pucking puckish puckle puckles pucks puddock pudency
pudic pumice pumiced pumicer pumices punce punces punch punched puncher
punches punchy puncta puncto punctos punctum puranic putback putcher putchuk
putlock putsch puttock pycnic pycnite pycnon pycnons pyemic pyic pyknic
pyknics pyloric pyretic pyrexic pyric pyridic pyritic pyrrhic quack quacked
quacker quackle quacks quacky quadric quaich quaichs quantic quartic quatch
queach queachy queechy quelch quench quetch quetsch quiche quiches quick
quicken quicker quickie quickly quicks quiesce quince quinces quinic quintic
quitch rabic raca raccoon race racecar raced raceme racemed racemes racemic
racer racers races raceway rach rache raches rachet rachets rachial rachis
racial racier raciest racily racing racings racism racisms racist racists rack
racked racker rackers racket rackets rackett rackety rackful racking rackle
racks racloir racon racons racoon racoons racquet racy radical radicel radices
radicle railcar ramcat ramcats rampick rance ranced rancel rancels rances
ranch ranched rancher ranches rancho ranchos rancid rancing rancor rancors
ransack raploch rascal rascals raschel ratch ratches ratchet ratpack raucid
raucity raucle raucler raucous raunch raunchy rcd rcpt reach reached reacher
reaches react reacted reactor reacts reback rebacks rebec rebeck rebecks
rebecs rebrace rec recall recalls recane recaned recanes recant recants recap
recaps recarry recast recasts recatch recce recced recceed recces reccied
reccies recco reccos reccy recd recede receded recedes receipt receive recency
recense recent recept recepts recess rechart rechate recheat recheck rechew
rechews rechose recipe recipes recital recite recited reciter recites reck
recked recking reckon reckons recks reclad reclaim reclasp reclean reclimb
recline reclose recluse recoal recoals recoat recoats recock recocks recode
recoded recodes recoil recoils recoin recoins recolor recomb recombs recon
recons recook recooks recopy record records recork recorks recount recoup
recoupe recoups recover recrate recross recrown recruit recs rect recta rectal
recti rectify rection recto rector rectors rectory rectos rectrix rectum
rectums rectus recur recure recured recures recurs recurve recusal recuse
recused recuses recut recuts recycle redact redacts redback redcap redcaps
redcoat redneck redock redocks reduce reduced reducer reduces reech reeched
reeches reecho reechy reeject reelect reenact reerect reface refaced refaces
refect refects refence reflect refocus refract regence regency reincur reject
rejects rejoice relace relaced relaces relic relics relict relicts relock
relocks reluct relucts rematch remercy reoccur repack repacks repatch replace
replica reprice rerack reracks rescale rescind rescore rescue rescued rescuer
rescues resect resects respace respect restack restock retack retacks retch
retched retches reteach reticle retouch retrace retrack retract revoice
rhachis rheumic rhizic rhodic rhombic rhonchi rhotic riancy ribcage rice riced
ricer ricers rices ricey rich richen richens richer riches richest richly
richt richted richter richts ricin ricing ricins ricinus rick ricked ricker
rickers rickets rickety rickey rickeys ricking rickle rickles rickly ricks
ricksha ricotta ricrac ricracs rictal rictus ricy rimrock ripcord roach
roached roaches robotic roc roch roches rochet rochets rock rockaby rocked
rocker rockers rockery rocket rockets rockier rockily rocking rocklay rockoon
rocks rocky rococo rococos rocquet rocs roebuck rollick rollock romance
rootcap roric rosace rosacea rosaces roscid roscoe roscoes rotch rotche
rotches rotchie rouche rouches roucou rounce rounces rouncy rowlock rubace
rubaces rubicon rubidic rubric rubrics ruc ruche ruched ruches ruching ruck
rucked rucking ruckle ruckled ruckles rucks ruckus rucola rucs ruction ruddock
rullock runback runch runches runic ruscus rustic rustics ryepeck rypeck
rypecks sac sacaton sacbut sacbuts saccade saccate saccos saccule sacculi
sacella sachem sachems sachet sachets sack sackage sackbut sacked sacker
sackers sackful sacking sacks sacless saclike sacque sacques sacra sacral
sacrals sacred sacrify sacring sacrist sacrum sacrums sacs saic saice saices
saick saicks saics salchow salic salices salicet salicin saltcat sambuca
samech samechs sancai sancho sanchos sancta sanctum sanicle sapphic sarcasm
sarcina sarcine sarcode sarcoid sarcoma sarcous saronic satanic satchel
satiric satyric sauce sauced saucer saucers sauces sauch sauchs saucier
saucily saucing saucy sawbuck sazerac sc scab scabbed scabble scabby scabies
scabrid scabs scad scads scaff scaffie scaffs scag scagged scaglia scags scail
scailed scails scala scalade scalado scalae scalage scalar scalare scalars
scald scalded scalder scaldic scalds scale scaled scalene scaleni scaler
scalers scales scaleup scalier scaling scall scalled scallop scalls scalp
scalped scalpel scalper scalps scaly scam scamble scamel scammed scammer scamp
scamped scamper scampi scampis scamps scams scan scandal scandia scandic
scanned scanner scans scant scanted scanter scantle scantly scants scanty
scapa scapas scape scaped scapes scapi scaping scapose scapple scapula scapus
scar scarab scarabs scarce scarcer scare scared scarer scarers scares scarf
scarfed scarfer scarfs scarier scarify scarily scaring scarlet scarp scarpa
scarpas scarped scarper scarph scarphs scarps scarred scarry scars scart
scarted scarth scarths scarts scarves scary scat scatch scathe scathed scathes
scatole scats scatt scatted scatter scatts scatty scaud scauded scauds scaup
scauper scaups scaur scaured scaurs scavage scaw scaws scazon scazons sceat
sceatt scena scenary scenas scend scended scends scene scened scenery scenes
scenic scenics scening scent scented scents scepses scepsis scepter sceptry
scerne sch schanse schanze schappe schav schavs schelm schelms schema schemas
scheme schemed schemer schemes scherzi scherzo schism schisma schisms schist
schists schiz schizes schizo schizos schizy schizzy schlep schlepp schleps
schlich schlock schloss schlub schlubs schlump schmalz schmear schmeck schmeer
schmelz schmo schmock schmoe schmoes schmoos schmooz schmos schmuck schnell
schnook schnorr schnoz schnozz scholar scholia school schools schorl schorls
schout schouts schrik schriks schrod schrods schtetl schtick schtik schtiks
schtook schtoom schtuck schuit schuits schul schuln schuls schuss schuyt
schuyts schwa schwas sci sciarid sciatic science scient scilla scillas sciolto
scion scions sciroc scirocs scirrhi scissel scissil scissor sciurid sclaff
sclaffs sclate sclates sclave sclera scleral scleras sclere scleres scliff
scliffs sclim sclims scoff scoffed scoffer scoffs scog scogged scogs scold
scolded scolder scolds scolex scolia scolion scollop sconce sconced sconces
scone scones scooch scoop scooped scooper scoops scoosh scoot scootch scooted
scooter scoots scop scopa scopae scopas scopate scope scoped scopes scoping
scops scopula scorch score scored scorer scorers scores scoria scoriac scoriae
scorify scoring scorn scorned scorner scorns scorper scorpio scorse scot
scotch scotchs scoter scoters scotia scotias scotoma scotomy scots scottie
scotty scoup scouped scoups scour scoured scourer scourge scours scouse
scouser scouses scout scouted scouter scouth scouths scouts scow scowder
scowed scowing scowl scowled scowler scowls scows scr scrab scrabs scrae
scraes scrag scraggy scrags scraich scraigh scram scrams scran scranch scranny
scrap scrape scraped scraper scrapes scrapie scrappy scraps scrat scratch
scrats scrauch scraw scrawl scrawls scrawly scrawm scrawms scrawny scraws
scray scraye scrayes scrays screak screaks screaky scream screams scree
screech screed screeds screen screens screes screeve screich screigh screw
screwed screwer screws screwup screwy scribal scribe scribed scriber scribes
scried scries scrieve scrike scrim scrimp scrimps scrimpy scrims scrine scrip
scrips script scripts scritch scrive scrived scrives scrobe scrobes scrod
scrods scrog scroggy scrogs scroll scrolls scrooch scrooge scroop scroops
scrota scrotal scrotum scrouge scrow scrowl scrowle scrowls scrows scroyle
scrub scrubby scrubs scruff scruffs scruffy scrum scrummy scrump scrumps
scrumpy scrums scrunch scrunt scrunts scruple scruto scrutos scruze scruzed
scruzes scry scryer scryers scrying scuba scubaed scubas scud scudded scudder
scuddle scudi scudler scudo scuds scuff scuffed scuffer scuffle scuffs scuffy
scuft scufts scug scugged scugs scul sculch sculk sculked sculker sculks scull
sculle sculled sculler sculles sculls sculp sculped sculpin sculps sculpt
sculpts sculs scultch scum scumbag scumber scumble scummed scummer scummy
scums scunge scunged scunges scungy scunner scup scupper scups scur scurf
scurfs scurfy scurred scurril scurry scurs scurvy scuse scused scuses scusing
scut scuta scutage scutal scutate scutch scute scutes scuts scutter scuttle
scutum scuzz scuzzes scuzzy scybala scye scyes scyphi scyphus scytale scythe
scythed scyther scythes seacock seajack sealch sealchs searce searced searces
search seasick sebacic sebasic sebific sec secant secants secco seccos secede
seceded seceder secedes secern secerns secesh sech seckel seckels seckle
seckles seclude seco seconal second seconde secondi secondo seconds secpar
secpars secrecy secret secreta secrete secrets secs sect sectary sectile
section sector sectors sects secular seculum secund secure secured securer
secures secy seduce seduced seducer seduces seiche seiches seismic select
selects selenic sematic sememic seneca senecas senecio senesce sepic septic
septics serac seracs seric sericin sericon service setback seviche sferics
shack shacked shackle shacko shackos shacks shchi shchis shellac sheuch
sheuchs shicker shicksa shlock shlocks shlocky shmock shmocks shmuck shmucks
shochet shock shocked shocker shocks shoepac shriech shtchi shtchis shtick
shticks shtuck shuck shucked shucker shucks shylock sialic sibylic sic siccan
siccar sicced siccing siccity sice sices sich sick sickbay sickbed sicked
sickee sickees sicken sickens sicker sickest sickie sickies sicking sickish
sickle sickled sickles sickly sicko sickos sickout sicks sics sidecar silence
silica silicas silicic silicle silicon sillock silvics since sincere sinical
sircar sircars sirenic siroc sirocco sirocs sitcom sitcoms skaldic skeptic
sketch sketchy skycap skycaps skyclad skyjack slack slacked slacken slacker
slackly slacks slatch sleech sleechy slice sliced slicer slicers slices
slicing slick slicked slicken slicker slickly slicks slocken slouch slouchy
sluice sluiced sluices sluicy smack smacked smacker smacks smatch smectic
smeech smicker smicket smirch smock smocked smocks smooch smoochy smouch
smutch smutchy snack snacked snacker snacks snatch snatchy sneck snecked
snecks snick snicked snicker snicket snicks snitch snowcap snuck soc soca
socage socager socages socas soccage soccer soccers social socials sociate
society sociol sock socked socker socket sockets sockeye socking sockman
sockmen socko socks socle socles socman socmen socs sodaic sodic solace
solaced solacer solaces solicit somatic somitic sonance sonancy sonce sonic
sonics sophic sorbic sorcery soritic soroche soucar soucars source sourced
sources sourock sowback sowcar sowcars space spaced spacer spacers spaces
spacey spacial spacier spacing spackle spacy spancel spasmic spastic spathic
spec specced speccy special specie species specif specify speck specked
speckle specks specky specs specter spectra specula speech spence spencer
spences spermic spetch sphenic spheric spic spica spicae spicas spicate spice
spiced spicer spicers spicery spices spicey spicier spicily spicing spick
spicks spics spicula spicule spicy spinach spiric spirics splatch splenic
splice spliced splicer splices splotch sprack spruce spruced sprucer spruces
sprucy squacco squelch squinch squitch stacc stachys stack stacked stacker
stacks stackup stacte stactes stance stances stanch stannic starch starchy
static statice statics staunch stearic stelic stench stenchy stencil steric
sthenic stich stichic stichoi stichos stichs stick sticked sticker stickie
stickit stickle sticks stickum stickup sticky stitch stock stocked stocker
stocks stocky stoic stoical stoics stomach strack stretch strich strick
stricks strict strobic struck stucco stuccos stuck styptic subacid subact
subacts subcell subclan subcode subcool subcult subduce subduct subecho
suberic subfusc subject subrace subsect subtack succade succah succahs succeed
success succi succise succor succors succory succose succoth succous succuba
succube succubi succumb succus succuss such suck sucked sucken suckens sucker
suckers sucket sucking suckle suckled suckler suckles sucks sucrase sucre
sucres sucrier sucrose suction sudanic suffect suffice suicide sulcal sulcate
sulci sulcus sumac sumach sumachs sumacs sunback sundeck surance surcoat
surface suspect swack swacked swatch switch switchy sybotic syce sycee sycees
syces syconia sycoses sycosis sylphic sync syncarp synced synch synched
synches synchro synchs syncing syncom syncoms syncope syncs syndic syndics
synodic synroc tabanca tabetic tace taces tacet tach tache taches tachism
tachist tacho tachos tachs tachyon tacit tacitly tack tacked tacker tackers
tacket tackets tackety tackey tackie tackier tackies tackify tackily tacking
tackle tackled tackler tackles tacks tacky tacnode taco tacos tacrine tact
tactful tactic tactics tactile taction tactism tacts tactual taisch talc
talced talcing talcked talcky talcose talcous talcs talcum talcums talcy
tambac tambacs tannic tanrec tanrecs tantric tapioca tappice tarcel tarcels
tarmac tarmacs taroc tarocs tarrock tauric taxemic taxicab taxitic tchick
tchicks teacake teacart teach teacher teaches teacup teacups tech teched
techie techier techies techily technic techno technos techs techy teckel
teckels tecta tectal tectite tectrix tectum tectums tedesca tedesco telco
telcos telecom telic telomic tenace tenaces tenancy tench tenches tenrec
tenrecs terbic terce tercel tercels terces tercet tercets tercio tercios
terebic terrace testacy tetanic tetched tetchy tetract teuch thack thacked
thacks thallic thatch thatchy theca thecae thecal thecate theic theics thence
theoric theriac thermic thetch thetic thick thicken thicker thicket thickie
thickly thicko thickos thicks thicky thiolic thionic thoric thrice thrutch
thwack thwacks thymic tic tical ticals ticca ticced ticcing tice tices tich
tiches tichier tichy tick ticked ticken tickens ticker tickers ticket tickets
tickey ticking tickle tickled tickler tickles tickly ticks ticky tics tictac
tictacs tictoc tictocs tieback tierce tierced tiercel tierces tiercet tietac
tietack tietacs tincal tincals tinchel tinct tincted tincts tintack tipcart
tipcat tipcats titanic titch titches titchy titmice tobacco toc toccata
toccate tocher tochers tock tocked tocking tocks toco tocome tocos tocsin
tocsins toecap toecaps toeclip toisech toluic tombac tomback tombacs tombic
tomboc tombocs tomcat tomcats tomcod tomcods tonemic tonetic tonic tonics
toparch topcoat topic topical topics topkick torc torch torched torcher
torches torchon torchy torcs torgoch toric torics totemic toucan toucans touch
touched toucher touches touchup touchy touraco towsack toxemic toxic toxical
toxics trace traced tracer tracers tracery traces trachea trachle tracing
track tracked tracker tracks tract tractor tracts tractus traduce traffic
tragic tragics traject tramcar trance tranced trances tranche treacle treacly
treck trecked trecks trench triac triacid triacs triact triadic triarch
triatic tricar tricars trice triced tricep triceps trices tricing trick
tricked tricker trickie trickle trickly tricks tricksy tricky triclad tricorn
tricot tricots triffic tripack trisect trismic trocar trocars trochal trochar
troche trochee troches trochil trochus trock trocked trocken trocks tronc
troncs trophic tropic tropics trounce truancy trucage truce truced truces
trucial trucing truck trucked trucker truckie truckle trucks truncal tryptic
tuchun tuchuns tuck tucked tucker tuckers tucket tuckets tucking tucks tulchan
tumesce tunic tunica tunicae tunicin tunicle tunics turacin turaco turacos
turacou tusche tusches tussock tussuck twice twicer twicers twiscar twitch
twitchy twoccer tychism tycoon tycoons typic typical tyronic uckers ulcer
ulcered ulcers ulichon ulicon ulicons ulluco ullucos umbonic umiac umiack
umiacks umiacs unacted unblock unbrace uncage uncaged uncages uncake uncaked
uncakes uncanny uncap uncaps uncart uncarts uncase uncased uncases uncast
uncate unce unceded unces unchain unchair uncharm unchary uncheck unchic
unchild unchoke unci uncia unciae uncial uncials uncinal uncini uncinus
uncited uncivil unclad unclamp unclasp uncle unclean unclear uncled uncleft
uncles unclew unclews uncling unclip unclips uncloak unclog unclogs unclose
uncloud unco uncock uncocks uncoded uncoil uncoils uncolt uncomic uncool
uncope uncoped uncopes uncord uncords uncork uncorks uncos uncouth uncover
uncowl uncowls uncoy uncrate uncrazy uncross uncrown unction uncuff uncuffs
uncurb uncurbs uncured uncurl uncurls uncurse uncus uncut uncute undeck
undecks undock undocks unfact unfacts unfancy unfence unfrock unhitch unicity
unicorn uniface unific unlace unlaced unlaces unlatch unlock unlocks unlucky
unmacho unpaced unpack unpacks unperch unpick unpicks unplace unraced unscale
unscary unscrew unsneck unsoncy unstack unstick unstock unstuck untack untacks
unteach untrace untuck untucks unvocal unvoice unwitch upcast upcasts upcatch
upcheer upchuck upclimb upclose upcoast upcoil upcoils upcome upcomes upcourt
upcurl upcurls upcurve uplock uplocks upreach upscale uptick upticks urachus
uracil uracils uranic uratic urchin urchins ureic uremic uretic urgence
urgency uric uricase urtica urticas usance usances usaunce usucapt utricle
uveitic vac vacancy vacant vacate vacated vacates vacatur vaccina vaccine
vacked vacking vacs vacua vacuate vacuist vacuity vacuole vacuous vacuum
vacuums valance valence valency valeric vanadic varec varech varechs varecs
varices vascula vatic vatical vector vectors vedic veganic vehicle velaric
velcro velcros veloce venatic vendace venefic verdict veridic verruca vesica
vesicae vesical vesicle vetch vetches vetchy viaduct viatic viatica vibices
vicar vicarly vicars vicary vice viced viceroy vices vichies vichy vicinal
vicing vicious vicomte victim victims victor victors victory victrix victual
vicugna vidicon viliaco vinca vincas vincula vinic vinylic viremic viscera
viscid viscin viscoid viscose viscous viscum viscus vitric vitrics vivace
vivaces vivency vivific voc vocab vocable vocably vocabs vocal vocalic vocally
vocals voces vocoder vocoid vocular vocule vocules voice voiced voicer voicers
voices voicing volatic volcano voltaic vomica vomicae vomicas vouch vouched
vouchee voucher vouches vraic vraics vulcan vulcans wack wacke wacked wacker
wackers wackes wackest wackier wackily wacking wacko wackos wacks wacky
waesuck warlock watch watched watcher watches watchet waucht wauchts wavicle
wayback wc wcs webcam webcams webcast wecht wechts weck wecks wedlock wejack
wejacks welch welched welcher welches welcome wench wenched wencher wenches
wetback whack whacked whacker whacko whackos whacks whacky whence whences
which whicker whipcat wicca wiccan wiccans wiccas wice wich wiches wick
wickape wicked wicken wickens wicker wickers wicket wickets wickies wicking
wickiup wicks wicky wickyup wicopy wilco wildcat wince winced wincer wincers
winces wincey winceys winch winched wincher winches wincing windock winnock
witch witched witchen witches witchy wock wocks woodcut wotcha wotcher wrack
wracked wracks wreck wrecked wrecker wrecks wrench wretch wrick wricked wricks
wryneck wych wyches xanthic xci xcii xciv xcix xcvi xcvii xebec xebecs xenic
xerarch xeric xerotic xylic xylonic yacca yaccas yacht yachted yachter yachtie
yachts yack yacked yacker yackers yacking yacks yancha yanchas yapock yapocks
yashmac yclad ycleped yclept yecch yecchs yech yechs yechy yelloch yicker
yickers yince yock yocked yocking yocks yogic yoick yoicked yoicks yonic
yttric yuca yucas yucca yuccas yucch yuch yuchier yuchy yuck yucked yucker
yuckers yuckier yucking yucks yucky zacaton zack zacks zaddick zambuck zarnec
zarnich zebec zebeck zebecks zebecs zebraic zecchin zechin zechins zetetic
zilch zilches zimocca zinc zincate zinced zincic zincify zincing zincite
zincked zincks zincky zinco zincode zincoid zincos zincous zincs zincy ziplock
zircon zircons zlotych zocalo zocalos zocco zoccolo zoccos zodiac zodiacs
zoecia zoecium zoetic zoic zoonic zorch zorched zorches zydeco zydecos zygotic
zymic zymotic
END
@U_words = split ' ', <<'END';
abacus abattu abature abduce abduced abduces abduct abducts abjure abjured
abjurer abjures ablaut ablauts abluent ablush abluted abortus abought aboulia
aboulic abound abounds about abouts abrupt absurd absurds abubble abulia
abulias abulic abuna abunas abune aburst abusage abuse abused abuser abusers
abuses abusing abusion abusive abut abuts abuttal abutted abutter abuzz acajou
acajous acarus acatour acaudal acausal account accourt accrual accrue accrued
accrues accurse accurst accusal accuse accused accuser accuses acequia acerous
acetous acetum acetums acicula acinous acinus acouchi acouchy acquest acquire
acquist acquit acquite acquits actual actuary actuate acture acuate acuity
aculei aculeus acumen acumens acushla acute acutely acuter acutes acutest
adduce adduced adducer adduces adduct adducts adieu adieus adieux adipous
adjourn adjudge adjunct adjure adjured adjurer adjures adjuror adjust adjusts
adnoun adnouns adsuki adsum adulate adult adultly adults adunc adust adytum
adzuki adzukis aecium aefauld aeneous aeneus aerobus afflux afoul agamous
agendum aglu aglus agouta agoutas agouti agoutis agouty aground ague agued
agues aguish aguize aguti agutis ahull ahungry aidful aimful airbus airgun
airguns aitu aitus ajuga ajugas ajutage alanui alanuis alarum alarums albugo
albugos album albumen albumin albums aleuron algum algums aliquot aliunde
allium alliums allude alluded alludes allure allured allurer allures alluvia
almous almuce almuces almud almude almudes almuds almug almugs alodium aloud
aludel aludels alula alulae alular alulas alum alumin alumina alumine alumins
alumish alumium alumna alumnae alumni alumnus alums alunite alure alyssum
amadou amadous amateur amauti amautik amautis ambush amentum amicus amomum
amomums amorous amount amounts amour amours ampoul ampoule ampul ampule
ampules ampulla ampuls amputee amu amuck amucks amulet amulets amus amuse
amused amuser amusers amuses amusia amusias amusing amusive amylum amylums
anbury anchusa aneurin angelus anguine anguish angular anicut anicuts animus
anklung ankus ankuses ankush annicut annual annuals annuity annul annular
annulet annuli annuls annulus antibug antiflu antifur antigun antique antrum
antrums anu anural anuran anurans anuria anurias anuric anurous anus anuses
anxious anyu anyus aoudad aoudads apiculi apodous apolune applaud appui
appuied appuis appulse appuy appuyed appuys aqua aquae aquafer aquaria aquas
aquatic aquavit aqueous aquifer aquiver arbute arbutes arbutus arcanum arcuate
arcus arcuses arduous arenous argue argued arguer arguers argues argufy
arguing arguli argulus argus arguses argute arillus armful armfuls armsful
armure armures arnut arnuts around arousal arouse aroused arouser arouses
artful arugola arugula arum arums aruspex asarum asarums ascus asexual aspout
asprout asquat asquint assault assuage assume assumed assumer assumes assure
assured assurer assures assuror astound astrut astute astuter asudden asunder
asura asuras asylum asylums atheous atokous atrium atriums attuent attuite
attune attuned attunes aubade aubades auberge auburn auburns auction aucuba
aucubas aud audad audads audial audible audibly audient audile audiles auding
audings audio audios audit audited auditee auditor audits auf aufait aufgabe
aufs aug augend augends auger augers aught aughts augite augites augitic
augment augur augural augured augurer augurs augury august auguste augusts auk
auklet auklets auks aula aulas aulic auloi aulos aumail aumails aumbry aumil
aumils aune aunes aunt auntie aunties auntly aunts aunty aura aurae aural
aurally aurar auras aurate aurated aurates aureate aurei aureity aurelia
aureola aureole aures aureus auric auricle aurify auris aurist aurists aurochs
aurora aurorae auroral auroras aurous aurum aurums ausform auslese auspex
auspice austere austral ausubo ausubos autarch autarky auteur auteurs auth
author authors autism autisms autist autists auto autobus autocar autocue
autoed autoing automan automat automen autonym autopen autopsy autos autovac
autumn autumns autumny aux auxeses auxesis auxetic auxin auxinic auxins avaunt
avaunts avenue avenues avouch avoure avulse avulsed avulses awful awfully
awmous ayu ayus azimuth azotous azulejo azure azurean azures azurine azurite
azury azygous azymous babassu babuche babudom babuism babul babuls backout
backup backups bacula baculum badious bagful bagfuls bagsful baguet baguets
baguio baguios bahadur bahut bahuts bailout baju bajus baleful ballium ballup
ballute balu balus bandeau bandura baneful bangup banquet bapu bapus barbule
barbut barbuts barful barium bariums baroque barque barques bascule bashful
basque basqued basques bateau bateaux bathtub batteau battu battue battues
battuta baubee baubees bauble baubles bauchle baud bauds bauera baueras baulky
baur baurs bausond bauxite bawsunt bayou bayous bazouki bearhug beau beaufet
beaufin beauish beaus beaut beauts beauty beaux bebeeru bebung bebungs because
becloud becrust becurl becurls becurse becurst bedaub bedaubs bedbug bedbugs
bedouin bedrug bedrugs bedu beduck beducks beduin beduins bedumb bedumbs
bedunce bedung bedungs bedust bedusts befoul befouls beguile beguin beguine
beguins begulf begulfs begum begums begun bejesus belaud belauds beluga
belugas bemuse bemused bemuses benumb benumbs bequest berceau bescour beshout
besmut besmuts bespout bestuck bestud bestuds bethumb bethump beurre beurres
bevue bevues bezique bhut bhuts bijou bijous bijoux bilious billbug biofuel
biscuit bismuth bisque bisques bitumed bitumen biuret biurets bivious bivium
biviums bivouac blague blagues blaubok blellum bloubok blouse bloused blouses
blouson blousy blowgun blowout blowup blowups blub blubbed blubber blubs
blucher blude bluded bludes bludge bludged bludger bludges bluding blue
bluecap blued bluefin bluegum blueing blueish bluejay bluely bluer blues
bluest bluesy bluet bluetit bluets bluette bluey blueys bluff bluffed bluffer
bluffly bluffs bluggy bluing bluings bluish blume blumed blumes bluming
blunder blunge blunged blunger blunges blunks blunt blunted blunter bluntly
blunts blur blurb blurbed blurbs blurred blurry blurs blurt blurted blurter
blurts blush blushed blusher blushes bluster boatful bodeful bogue bogued
bogues boguing bogus bogusly bohrium bohunk bohunks boletus bolus boluses
bonasus bonduc bonducs bonjour bonus bonuses bookful bordure borough bosque
bosques bosquet bosun bosuns botulin boubou boubous bouche boudin boudins
boudoir bouffe bouffes bouge bough boughed boughs bought bougie bougies
bouilli bouk bouks boulder boule boules boulle boulles boult boulted boulter
boults bounce bounced bouncer bounces bouncy bound bounded bounden bounder
bounds bounty bouquet bourbon bourder bourdon bourgs bourkha bourlaw bourn
bourne bournes bourns bourse bourses boursin bouse boused bouses bousing bousy
bout boutade bouton boutons bouts bouvier bowlful boxful boxfuls boxhaul boyau
boyaux bravura bravure breakup brewpub brigue brigued brigues brimful briquet
brisure brogue brogues brough broughs brought bruchid brucin brucine brucins
brucite bruckle brugh brughs bruhaha bruin bruins bruise bruised bruiser
bruises bruit bruited bruiter bruits brulot brulots brulyie brulzie brumal
brumby brume brumes brumous brunch brunet brunets brung brunt brunted brunts
brush brushed brusher brushes brushup brushy brusk brusker bruskly brusque
brust brut brutal brute bruted brutely bruter bruters brutes brutify bruting
brutish brutism brux bruxed bruxes bruxing bruxism bu buat buats buaya buayas
buaze buazes bub buba bubal bubale bubales bubalis bubals bubba bubbas bubbies
bubble bubbled bubbler bubbles bubbly bubby bubinga bubo buboed buboes bubonic
bubs bubu bubukle bubus buccal buccina buchu buchus buck bucked buckeen bucker
buckers bucket buckets buckeye buckie buckies bucking buckish buckle buckled
buckler buckles bucko buckoes buckos buckra buckram buckras bucks bucksaw
bucku buckus bucolic bud budded budder budders buddha buddhas buddhi buddied
buddies budding buddle buddled buddles buddy budge budged budger budgero
budgers budges budget budgets budgie budgies budging budless budlike budmash
budo budos buds budworm bueno buff buffa buffalo buffe buffed buffer buffers
buffest buffet buffets buffi buffier buffing buffo buffoon buffos buffs buffy
bufo bug bugaboo bugbane bugbear bugeye bugeyed bugeyes bugged bugger buggers
buggery buggier buggies bugging buggy bugle bugled bugler buglers bugles
buglet buglets bugling bugloss bugong bugongs bugout bugs bugseed bugsha
bugshas bugwort buhl buhls buhr buhrs build builded builder builds buildup
built builtin buirdly bukshee bukshi bukshis bul bulb bulbar bulbed bulbel
bulbels bulbil bulbils bulbing bulblet bulbous bulbs bulbul bulbuls bulgar
bulgars bulge bulged bulger bulgers bulges bulghar bulghur bulgier bulgine
bulging bulgur bulgurs bulgy bulimia bulimic bulimus bulimy bulk bulkage
bulked bulker bulkers bulkier bulkily bulking bulks bulky bull bulla bullace
bullae bullary bullas bullate bullbar bullbat bulldog bulled bullet bullets
bullied bullier bullies bulling bullion bullish bullock bullous bullpen bulls
bully bulrush bulse bulses bulwark bum bumalo bumbag bumbags bumbee bumble
bumbled bumbler bumbles bumbo bumboat bumbos bumelia bumf bumfs bumkin bumkins
bummalo bummed bummel bummels bummer bummers bummest bumming bummock bump
bumped bumper bumpers bumph bumphs bumpier bumpily bumping bumpkin bumpoff
bumps bumpy bums bun buna bunas bunce bunced bunces bunch bunched bunches
bunchy buncing bunco buncoed buncoes buncos bund bunded bundies bunding
bundist bundle bundled bundler bundles bundook bunds bundt bundts bundu bundy
bung bunged bungee bungees bungey bungeys bungie bungies bunging bungle
bungled bungler bungles bungs bungy bunia bunias bunion bunions bunje bunjee
bunjees bunjes bunjie bunjies bunjy bunk bunked bunker bunkers bunking bunko
bunkoed bunkoes bunkos bunks bunkum bunkums bunn bunnia bunnias bunnies bunns
bunny bunraku buns bunt buntal buntals bunted bunter bunters bunting bunts
bunty bunya bunyas bunyip bunyips buoy buoyage buoyant buoyed buoying buoys
buppie buppies buppy buqsha buqshas bur bura buran burans buras burb burble
burbled burbler burbles burbly burbot burbots burbs burd burdash burden
burdens burdie burdies burdock burds bureau bureaus bureaux buret burets
burette burg burgage burgee burgees burgeon burger burgers burgess burgh
burghal burgher burghs burghul burglar burgle burgled burgles burgoo burgoos
burgout burgs burhel burhels burial burials buried burier buriers buries burin
burins buriti buritis burka burkas burke burker burkers burkes burkite burl
burlap burlaps burled burler burlers burlesk burley burleys burlier burlily
burling burls burly burn burned burner burners burnet burnets burnie burnies
burning burnish burnous burnout burns burnt burnup buroo buroos burp burped
burping burps burr burred burrel burrell burrels burrer burrers burrhel
burrier burring burrito burro burros burrow burrows burrs burry burs bursa
bursae bursal bursar bursars bursary bursas bursate burse burseed bursera
burses burst bursted burster bursts burthen burton burtons burweed bury
burying bus busbar busbars busbies busboy busboys busby bused buses busgirl
bush bushed bushel bushels busher bushers bushes bushido bushier bushily
bushing bushman bushmen bushpig bushtit bushwa bushwah bushwas bushy busied
busier busies busiest busily busing busings busk busked busker buskers busket
buskin busking buskins busks busky busload busman busmen buss bussed busses
bussing bussu bussus bust bustard busted bustee bustees buster busters bustic
bustics bustier busting bustle bustled bustler bustles busts busty busy
busying but butanal butane butanes butanol butch butcher butches bute butene
butenes buteo buteos butes butle butled butler butlers butlery butles butling
butment buto butoh butohs butos buts butsu butt buttals butte butted butter
butters buttery buttes butties butting buttle buttled buttles buttock button
buttons buttony butts butty butut bututs butyl butyls butyral butyric butyrin
butyryl buxom buxomer buxomly buy buyable buyback buyer buyers buying buyoff
buyoffs buyout buyouts buys buzuki buzukia buzukis buzz buzzard buzzcut buzzed
buzzer buzzers buzzes buzzing buzzsaw buzzwig buzzy byssus cachou cachous
cacique cactus cadeau cadeaux cadmium caduac caducei caecum caesura cageful
cagoul cagoule cagouls caique caiques cajaput cajeput cajun cajuns cajuput
calalu calalus calamus calcium calculi callous callout callus calque calqued
calques calumba calumet calumny cambium campus camus canful canfuls cangue
cangues cannula cansful canthus cantus canuck canucks canula canulae canular
canulas capful capfuls capouch capsful capsule capture capuche capuera capul
capuls caput caracul carauna cardecu carduus careful carful carfuls caribou
carious carolus carouse carpus caseous casque casqued casques casual casuals
casuist casus catchup catechu catgut catguts catsuit catsup catsups cattabu
caucus cauda caudad caudal caudate caudex caudle caudled caudles caught cauk
caul cauld caulds caules cauline caulis caulk caulked caulker caulks caulome
cauls caus causa causal causals cause caused causer causers causes causey
causeys causing caustic cautel cauter cauters cautery caution cayuse cayuses
cazique cecum cedula cedulas cellule celtuce censual censure census centaur
centrum centu centum centums century cercus cereous cereus cerium ceriums
cerous cerule cerumen ceruse ceruses cesious cesium cesiums cestui cestuis
cestus cesura cesurae cesural cesuras cesure chabouk chabuk chabuks chalutz
chanoyu chapeau charqui chaufer chaunt chaunts chauvin checkup chequy cherub
cherubs cherup cherups chetrum chiaus chibouk chillum chirrup choreus chorus
chou chough choughs chouse choused chouser chouses choush chout chouts choux
chub chubbed chubby chubs chuck chucked chuckie chuckle chucks chucky chuddah
chuddar chudder chuddy chufa chufas chuff chuffed chuffer chuffle chuffs
chuffy chug chugged chugger chugs chukar chukars chukka chukkar chukkas
chukker chukor chukors chum chumley chummed chummy chump chumped chumps chums
chunder chunk chunked chunks chunky chunnel chunter chupati chupot chuppah
chuppot church churchy churl churls churn churned churner churns churr churred
churro churros churrs churrus chuse chut chute chuted chutes chuting chutist
chutnee chutney chuts chutzpa chylous chymous ciboule cicuta cicutas cilium
cingula cinque cinques cippus circuit circus circusy cirque cirques cirrous
cirrus cissus cistus citrous citrus citrusy claque claquer claques claucht
claught clausal clause clauses clavus cleanup cleruch cleuch cleuchs clique
cliqued cliques cliquey cliquy clonus cloques closeup closure clotbur cloture
clou cloud clouded clouds cloudy clough cloughs clour cloured clours clous
clout clouted clouter clouts club clubbed clubber clubby clubman clubmen clubs
cluck clucked clucks clucky cludgie clue clued clueing clues cluing clumber
clump clumped clumper clumps clumpy clumsy clunch clung clunk clunked clunker
clunks clunky clupeid clusia clusias cluster clutch clutchy clutter clypeus
coagula cobnut cobnuts coburg coburgs coccous coccus cockup cockups coconut
coenure coenuri coequal cofound cogue cogues cohune cohunes coitus coleus
collude colobus colonus coluber colugo colugos columel column columns colure
colures combust commune commute comous compute comus comuses conatus concupy
concur concurs concuss conduce conduct conduit conflux confuse confute congius
congou congous congrue conium coniums conjure conjury conquer consul consuls
consult consume contour contuse conure conus cooccur cookout copihue copious
copout copouts copula copulae copular copulas coquet coquets coquina coquito
corbeau corious corium coriums cormous cormus cornu cornua cornual cornus
cornute cornuto corpus corrupt coruler corvus costume costus coteau coteaus
coteaux cothurn coucal coucals couch couched couchee coucher couches coudes
cougar cougars cough coughed cougher coughs couguar could couldst coulis
couloir coulomb coulter council counsel count counted counter country counts
county coup coupe couped coupee coupees couper coupers coupes couping couple
coupled coupler couples couplet coupon coupons coups coupure courage courant
courb courier courlan course coursed courser courses court courted courter
courtly courts cousin cousins couteau couter couters couth couther couthie
couths couthy coutil coutils couture couvade couvert coverup coypou coypous
coypu coypus cpu cpus crackup cranium crapaud cratur craturs craunch crewcut
crinum crinums crissum crittur crocus cropful croquet croquis crouch croup
croupe crouped crouper croupes croupon croups croupy crouse crout crouts cru
crubeen cruces crucial crucian crucify cruck crucks crud crudded cruddy crude
crudely cruder crudes crudest crudity cruds crudy cruel crueler cruelly cruels
cruelty cruet cruets cruft crufted crufts crufty cruise cruised cruiser
cruises cruive cruives cruller crumb crumbed crumber crumble crumbly crumbs
crumbum crumby crumen crumens crummie crummy crump crumped crumpet crumple
crumply crumps crumpy crunch crunchy crunkle crunode cruor cruores cruors
crupper crura crural crus crusade crusado cruse cruses cruset crusets crush
crushed crusher crushes crusian crusie crusies crusily crust crusta crustae
crustal crusted crustie crusts crusty crutch crux cruxes cruzado cu cuatro
cuatros cub cubage cubages cubbed cubbies cubbing cubbish cubby cube cubeb
cubebs cubed cuber cubers cubes cubhood cubic cubica cubical cubicle cubicly
cubics cubing cubism cubisms cubist cubists cubit cubital cubiti cubits
cubitus cubless cuboid cuboids cubs cuckold cuckoo cuckoos cud cudbear cudden
cuddie cuddies cuddle cuddled cuddler cuddles cuddly cuddy cudgel cudgels cuds
cudweed cue cueball cued cueing cueist cueists cues cuesta cuestas cuff cuffed
cuffin cuffing cuffins cuffs cuif cuifs cuing cuirass cuish cuishes cuisine
cuisse cuisses cuit cuits cuittle cuke cukes culch culches culchie culet
culets culex culexes culices culicid cull cullay cullays culled culler cullers
cullet cullets cullied cullies culling cullion cullis culls cully culm culmed
culmen culmens culming culms culotte culpa culpae culprit cult cultch culter
culti cultic cultish cultism cultist cults culture cultus culver culvers
culvert cum cumarin cumbent cumber cumbers cumbia cumbias cumec cumecs cumin
cumins cummer cummers cummin cumming cummins cumquat cums cumshaw cumuli
cumulus cundum cundums cuneal cuneate cunette cunner cunners cunning cunt
cunts cup cupcake cupel cupeled cupeler cupels cupful cupfuls cupgall cuphead
cupid cupids cuplike cupman cupmen cupola cupolar cupolas cuppa cuppas cupped
cupper cuppers cuppier cupping cuppy cupric cuprite cuprous cuprum cuprums
cups cupsful cupula cupular cupule cupules cur curable curably curacy curagh
curaghs curara curaras curare curares curari curaris curat curate curated
curates curator curb curbed curber curbers curbing curbs curch curches curcuma
curd curded curdier curding curdle curdled curdler curdles curds curdy cure
cured curer curers cures curet curets curette curf curfew curfews curfs curia
curiae curial curias curie curies curiet curing curio curios curiosa curious
curite curites curium curiums curl curled curler curlers curlew curlews
curlier curlike curlily curling curls curly curn curney curns curr currach
curragh curran currans currant curred current currie curried currier curries
curring currish currs curry curs cursal curse cursed curser cursers curses
cursi cursing cursive cursor cursors cursory curst cursus curt curtail curtain
curtal curtals curtana curtate curter curtest curtesy curtly curtsey curtsy
curule curvate curve curved curves curvet curvets curvey curvier curving
curvity curvy cuscus cusec cusecs cush cushat cushats cushaw cushaws cushes
cushier cushily cushion cushy cusk cusks cusp cuspal cuspate cusped cuspid
cuspids cuspis cusps cuss cussed cusser cussers cusses cussing cusso cussos
custard custode custody custom customs custos custrel cut cutaway cutback
cutbank cutch cutcha cutches cutdown cute cutely cuter cutes cutest cutesy
cutey cuteys cuticle cutie cuties cutikin cutin cutins cutis cutises cutlass
cutler cutlers cutlery cutlet cutlets cutline cutling cutoff cutoffs cutout
cutouts cutover cuts cuttage cutter cutters cutties cutting cuttle cuttled
cuttles cutto cuttoe cuttoes cutty cutup cutups cutwork cutworm cuvette cuz
cyathus cyclus cymous cyprus cytisus dadgum danseur dareful dasyure databus
datum datums datura daturas daturic daub daube daubed dauber daubers daubery
daubes daubier daubing daubry daubs dauby daud dauds daunder daunt daunted
daunter daunts dauphin daur daut dauted dautie dauties dauting dauts debauch
debouch debud debuds debug debugs debunk debunks deburr deburrs debus debut
debuted debuts decidua decorum decuman decuple decuply decuria decurve decury
dedimus deduce deduced deduces deduct deducts deedful default defocus defoul
defouls defraud defuel defuels defunct defund defunds defuse defused defuser
defuses defuze defuzed defuzes degauss degum degums degust degusts dejeune
delouse delude deluded deluder deludes deluge deluged deluges deluxe demount
demur demure demurer demurs dengue dengues denture denude denuded denuder
denudes deplume depute deputed deputes deputy dequeue desugar detinue detour
detours detrude detune detuned detunes deuce deuced deuces deucing deus deuton
deutons deutzia devalue devious devour devours devout dhourra dhurna dhurnas
dhurra dhurras dhurrie dhuti dhutis dibbuk dibbuks dibutyl dictum dictums
diddums diffuse diluent dilute diluted dilutee diluter dilutes dilutor diluvia
dimout dimouts dinful dingus dinkum dinkums diquat diquats dirdum dirdums
direful disbud disbuds discure discus discuss diseur diseurs diseuse disgust
dishful disjune dispute disrupt disturb disuse disused disuses diurnal diuron
diurons divulge divulse doleful dolium donut donuts doofus doomful dorbug
dorbugs dorsum dorsums dortour douane douar douars double doubled doubler
doubles doublet doubly doubt doubted doubter doubts douc douce doucely doucet
douceur douche douched douches doucine doucs dough doughs dought doughty
doughy doula doulas douleia doum douma doumas doums doup doups dour dourah
dourahs douras dourer dourest dourine dourly douse doused douser dousers
douses dousing dout douted douter douters douting douts doux drawout drogue
drogues droguet dropout drought drouk drouked droukit drouks drouth drouths
drouthy drub drubbed drubber drubs drucken drudge drudged drudger drudges drug
drugged drugger drugget druggie druggy drugola drugs druid druidic druids drum
drumble drumlin drumly drummed drummer drums drunk drunken drunker drunks
drupe drupel drupels drupes druse druses drusy druxy duad duads dual dualin
dualism dualist duality dualize dually duals duan duans duar duarchy duars dub
dubbed dubber dubbers dubbin dubbing dubbins dubiety dubious dubnium dubs
ducal ducally ducat ducats ducdame duce duces duchess duchies duchy duci duck
ducked ducker duckers duckie duckier duckies ducking duckpin ducks ducky duct
ductal ducted ductile ducting ducts ductule dud dudder dudders duddery duddie
duddier duddy dude duded dudeen dudeens dudes dudgeon duding dudish dudism
duds due dueful duel dueled dueler duelers dueling duelist duelled dueller
duelli duello duellos duels duende duendes dueness duenna duennas duer dues
duet duets duett duetted duetti duetto duettos duetts duff duffed duffel
duffels duffer duffers duffing duffle duffles duffs dufus dufuses dug dugong
dugongs dugout dugouts dugs duh dui duiker duikers duit duits duke duked
dukedom dukery dukes duking dulcet dulcets dulcian dulcify dulcite dulcose
dule dules dulfer dulfers dulia dulias dull dullard dulled duller dullest
dulling dullish dulls dully dulness duloses dulosis dulotic dulse dulses duly
duma dumaist dumas dumb dumbed dumber dumbest dumbing dumbly dumbo dumbos
dumbs dumdum dumdums dumka dumkas dumky dummied dummies dummy dumose dump
dumpbin dumped dumper dumpers dumpier dumpies dumpily dumping dumpish dumps
dumpy dun dunam dunams dunbird dunce duncery dunces dunch dunched dunches
duncish dunder dunders dune dunes dunfish dung dunged dungeon dungier dunging
dungs dungy dunite dunites dunitic dunk dunked dunker dunkers dunking dunks
dunlin dunlins dunnage dunnart dunned dunner dunness dunnest dunnies dunning
dunnish dunnite dunno dunnock dunny duns dunt dunted dunting dunts duo duodena
duolog duologs duomi duomo duomos duopoly duos duotone dup dupable dupatta
dupe duped duper dupers dupery dupes duping dupion dupions duple duplet
duplets duplex duplied duplies duply dupped duppies dupping duppy dups dura
durable durably dural duramen durance durant duras durbar durbars dured dures
duress duresse durgan durgans durian durians during durion durions durmast
durn durned durning durns duro duroc durocs duros duroy durr durra durras
durrie durries durrs durst durum durums durzi durzis dusk dusked dusken
duskens duskier duskily dusking duskish duskly dusks dusky dust dustbin dusted
duster dusters dustier dustily dusting dustman dustmen dustoff dustpan dustrag
dusts dustup dustups dusty dutch dutches duteous dutied duties dutiful duty
duumvir duvet duvets duvetyn dux duxes duyker duykers dwaum dwaumed dwaums
dybbuk dybbuks dysuria dysuric dysury dyvour dyvours earbud earbuds eardrum
earful earfuls earmuff earplug easeful eau eaus eaux echinus echium echiums
eclogue econut econuts ecru ecrus ecu ecus educ educate educe educed educes
educing educt eductor educts eelpout efflux effulge effuse effused effuses
eggcup eggcups eglogue ekuele elocute elogium eluant eluants eluate eluates
elude eluded eluder eluders eludes eluding eluent eluents elul elusion elusive
elusory elute eluted elutes eluting elution elutor elutors eluvia eluvial
eluvium elytrum embogue embolus embound embrue embrued embrues embrute embus
embusy emeu emeus empusa empusas empuse empuses emu emulate emule emulous
emulsin emulsor emunge emure emured emures emuring emus encloud encrust endue
endued endues enduing endure endured endurer endures enduro enduros englut
engluts enguard engulf engulfs ennui ennuied ennuis ennuyed ennuyee enough
enoughs enounce enqueue enquire enquiry enrheum enround ensoul ensouls ensue
ensued ensues ensuing ensuite ensure ensured ensurer ensures enthuse entrust
enuf enure enured enures enuring envault envious envyful enwound epaule
epaules epaulet ephebus epicure epulary epulis epurate equable equably equal
equaled equally equals equant equate equated equates equator equerry equid
equids equinal equine equines equinia equinox equip equips equites equity
equiv erasure erbium erbiums eremuri erodium erratum erub erubs eruct eructed
eructs erudite erugo erugos erupt erupted erupts eruv eruvs escuage escudo
escudos esculin espouse esquire estrous estrual estrum estrums estrus estuary
eucain eucaine euchre euchred euchres euclase eucrite eudemon euge eugenia
eugenic eugenol euges euglena euk euked euking euks eulogia eulogy eunuch
eunuchs euoi euois euouae euouaes eupad eupepsy euphon euphons euphony euphory
euphroe euploid eupnea eupneas eupneic eureka eurekas euripi euripus euro
euroky euros euryoky eusol eustacy eustasy eustele eustyle eutaxy eutexia
eutropy evacuee evolute evulse evulsed evulses exclude excudit excusal excuse
excused excuser excuses execute exequy exergue exeunt exhaust exhume exhumed
exhumer exhumes exodus expound expugn expugns expulse expunct expunge expurge
extrude exudate exude exuded exudes exuding exul exuls exult exulted exults
exurb exurban exurbia exurbs exuvia exuviae exuvial exuvium eyecup eyecups
eyeful eyefuls fabliau fabular faceup factful factual factum factums facture
facula faculae facular faculas faculty fadeout fadeur failure falcula fallout
famous famuli famulus fanout fanum fanums faquir faquirs farceur farmout
farruca fateful fatigue fatuity fatuous faucal faucals fauces faucet faucets
faucial faugh faughs fauld faulds fault faulted faults faulty faun fauna
faunae faunal faunas faunist fauns faurd fautor fautors fauve fauves fauvism
fauvist faux favous favus favuses feague feagued feagues fearful featous
feature fecula feculae fecund felucca femur femurs fenuron fermium ferrous
ferrugo ferrule ferrum ferrums ferula ferulae ferulas ferule feruled ferules
fescue fescues fetus fetuses feu feuar feuars feud feudal feudary feuded
feuding feudist feuds feued feuing feus fiaunt fibrous fibula fibulae fibular
fibulas fichu fichus ficus ficuses fidibus figural figure figured figurer
figures filum fique fiques firebug fishful fissure fistful fistula fitful
fitout fixture fixup fixure fixures flareup flatout flatus flaught flaunch
flaunt flaunts flaunty flauta flautas fleuret fleuron fleury flexure floccus
floruit flounce flouncy flour floured flours floury flout flouted flouter
flouts flu fluate flub flubbed flubber flubdub flubs flue flued fluence
fluency fluent fluents fluer flueric flues fluey fluff fluffed fluffer fluffs
fluffy flugel flugels fluid fluidal fluidic fluidly fluids fluke fluked flukes
flukey flukier flukily fluking fluky flume flumed flumes fluming flummox flump
flumped flumps flung flunk flunked flunker flunkey flunkie flunks flunky fluor
fluoric fluorid fluorin fluors flurry flus flush flushed flusher flushes
flushy fluster flute fluted fluter fluters flutes flutey flutier flutina
fluting flutist flutter fluty fluvial flux fluxed fluxes fluxing fluxion
fluxive fluyt fluyts focus focused focuser focuses foetus foldout foldup
foldups folious folium foliums fondu fondue fondued fondues fondus foodful
fooyung foregut forerun forkful formful formula fortune forum forums fossula
fou foud foudrie fouds fougade fought foughty foul foulard foulder fouled
fouler foulers foulest fouling foully fouls foumart found founded founder
foundry founds fount founts four fourgon fours fourth fourths foussa foussas
fousty fouter fouters fouth foxhunt fractur fractus fraktur frau fraud frauds
fraught fraus frenula frenum frenums fretful friseur frisure friture froughy
frounce frouzy fructan fructed frug frugal frugged frugs fruit fruited fruiter
fruits fruity frump frumps frumpy frust frusta frusts frustum frutex frutify
fub fubar fubbed fubbery fubbing fubby fubs fubsier fubsy fuchsia fuchsin fuci
fuck fucked fucker fuckers fucking fuckoff fucks fuckup fuckups fucoid fucoids
fucose fucoses fucous fucus fucused fucuses fud fuddies fuddle fuddled fuddler
fuddles fuddy fudge fudged fudges fudging fuds fuehrer fuel fueled fueler
fuelers fueling fuelled fuels fuero fueros fufu fufus fug fugal fugally fugato
fugatos fugged fuggier fuggily fugging fuggy fugie fugies fugio fugios fugle
fugled fugles fuglier fugling fugly fugs fugu fugue fugued fugues fuguing
fuguist fugus fuhrer fuhrers fuji fujis fulcra fulcrum fulfil fulfill fulfils
fulgent fulgid fulgor fulham fulhams full fullage fullam fullams fullan
fullans fulled fuller fullers fullery fullest fulling fullish fulls fully
fulmar fulmars fulmine fulness fulsome fulvid fulvous fum fumado fumados
fumage fumages fumaric fumble fumbled fumbler fumbles fume fumed fumer fumers
fumes fumet fumets fumette fumetti fumetto fumier fumiest fuming fumous fums
fumuli fumulus fumy fun functor fund funded funder funders fundi fundic fundie
fundies funding funds fundus fundy funeral funest funfair funfest fung fungal
fungals fungi fungic fungo fungoes fungoid fungous fungs fungus funicle funk
funked funker funkers funkia funkias funkier funkily funking funks funky
funned funnel funnels funner funnest funnier funnies funnily funning funny
funs funster fur fural furan furane furanes furans furbish furcal furcate
furcula furcule fureur furfur furfurs furies furioso furious furl furlana
furled furler furlers furless furling furlong furls furmety furmity furn
furnace furnish furo furol furole furor furors furos furphy furred furrier
furrily furring furrow furrows furrowy furry furs furth further furtive fury
furze furzes furzier furzy fusain fusains fusaria fusarol fusc fuscous fuse
fusebox fused fusee fusees fusel fusels fuses fusible fusibly fusil fusile
fusilli fusils fusing fusion fusions fuss fussed fusser fussers fusses fussier
fussily fussing fusspot fussy fust fusted fustet fustets fustian fustic
fustics fustier fustily fusting fustoc fustocs fusts fusty fusuma fut futchel
futharc futhark futhorc futhork futile futon futons futtock futural future
futures futz futzed futzes futzing fuze fuzed fuzee fuzees fuzes fuzil fuzils
fuzing fuzz fuzzbox fuzzed fuzzes fuzzier fuzzily fuzzing fuzzy gagaku gagakus
gainful gallium gallnut gallous gallus galumph galut galuth galuths galuts
gamut gamuts gangue gangues garbure garigue garuda garudas garum gaseous
gashful gateau gateaus gateaux gau gauche gaucher gaucho gauchos gaud gaudery
gaudier gaudies gaudily gauds gaudy gaufer gaufers gauffer gauge gauged gauger
gaugers gauges gauging gault gaulter gaults gaum gaumed gauming gaums gaumy
gaun gaunt gaunted gaunter gauntly gauntry gaunts gaup gauped gauper gaupers
gauping gaups gaupus gaur gaurs gaus gauss gausses gauze gauzes gauzier
gauzily gauzy gawpus gayyou gazeful gazump gazumps gebur geburs geebung
gemmule genius genu genua genual genuine genus genuses geoduck gerenuk gerund
gerunds gesture getup getups geullah geum geums ghaut ghauts ghoul ghoulie
ghouls giaour giaours gibbous gibus gibuses giddup giddyup gigue gigues
giltcup giust giusto gju gjus gladful gladius glamour glaur glaury glebous
gleeful globous globule glomus glout glouted glouts glucan glucans glucina
glucose glue glued glueing gluepot gluer gluers glues gluey glug glugged glugs
gluier gluiest gluily gluing gluish glum glume glumes glumly glummer glumps
glumpy glums glunch gluon gluons glut glute gluteal glutei gluten glutens
glutes gluteus gluts glutted glutton gnu gnus goburra goldbug goldurn gomoku
gomuti gomutis gomuto gomutos gonium gopura gopuram gopuras gouache gouge
gouged gouger gougers gouges gouging goujon goujons goulash goup gourami gourd
gourde gourdes gourds gourdy gourmet gousty gout goutfly goutier goutily gouts
goutte gouttes gouty gradual gradus grampus granule granum graunch graupel
gravure grayout grecque grouch grouchy grouf groufs grough groughs ground
grounds group grouped grouper groupie groups groupy grouse groused grouser
grouses grout grouted grouter grouts grouty grownup grub grubbed grubber
grubby grubs grudge grudged grudger grudges grue grued grueing gruel grueled
grueler gruels grues gruff gruffed gruffer gruffly gruffs gruffy grufted
grugru grugrus grum grumble grumbly grume grumes grumly grummer grummet
grumose grumous grump grumped grumphy grumps grumpy grunge grunges grungy
grunion grunt grunted grunter gruntle grunts grushie grutch grutten gruyere gu
guacin guaco guacos guaiac guaiacs guan guana guanaco guanas guanase guanay
guanays guango guangos guanin guanine guanins guano guanos guans guar guarani
guard guarded guardee guarder guards guarish guars guava guavas guayule gub
gubbah gubbahs gubbins gubs guck gucks gucky guddle guddled guddles gude gudes
gudgeon gue guenon guenons guerdon guereza gues guess guessed guesser guesses
guest guested guests guff guffaw guffaws guffie guffies guffs guga gugas
guggle guggled guggles guglet guglets guib guichet guid guidage guide guided
guider guiders guides guiding guidon guidons guids guild guilder guildry
guilds guile guiled guiler guiles guiling guilt guilts guilty guimp guimpe
guimped guimpes guimps guinea guineas guipure guiro guiros guisard guise
guised guises guising guitar guitars guizer guizers gul gula gulag gulags
gular gulas gulch gulches gulden guldens gule gules gulf gulfed gulfier
gulfing gulfs gulfy gull gulled guller gullers gullery gullet gullets gulley
gullied gullies gulling gullish gulls gully gulp gulped gulper gulpers gulph
gulphs gulpier gulping gulps gulpy guls guly gum gumball gumbo gumboil gumboot
gumbos gumdrop gumless gumlike gumline gumma gummas gummata gummed gummer
gummers gummier gummily gumming gummite gummose gummous gummy gumnut gumnuts
gump gumped gumping gumps gums gumshoe gumtree gumweed gumwood gun gunboat
gunda gundas gundeck gundies gundog gundogs gundy gunfire gunge gunges gungy
gunite gunites gunk gunkier gunks gunky gunless gunlock gunman gunmen gunnage
gunned gunnel gunnels gunnen gunner gunnera gunners gunnery gunnies gunning
gunny gunplay gunport gunroom guns gunsel gunsels gunship gunshot gunter
gunters gunwale gunyah gup guppies guppy gups gur gurami guramis gurge gurged
gurges gurging gurgle gurgled gurgles gurglet gurjun gurjuns gurlet gurlets
gurn gurnard gurned gurnet gurnets gurney gurneys gurning gurns gurrah gurries
gurry gursh gurshes guru gurudom guruism gurus gus gusano gusanos gush gushed
gusher gushers gushes gushier gushily gushing gushy gusla guslar guslars
guslas gusle gusles gusli guslis gusset gussets gussie gussied gussies gussy
gust gusted gustful gustier gustily gusting gusto gustoes gusts gusty gut
gutful gutless gutlike gutrot guts gutsed gutser gutsers gutsful gutsier
gutsily gutsing gutsy gutta guttas guttate gutte gutted gutter gutters guttery
guttier gutties gutting guttle guttled guttler guttles gutty gutzer gutzers
guv guvnor guvnors guvs guy guyed guying guyline guyot guyots guyrope guys
guywire guzzle guzzled guzzler guzzles gweduc gweduck gweducs gyplure gypsum
gypsums gyrous gyrus gyruses habitus habu habus hachure hackbut hafnium
hagbush hagbut hagbuts hahnium haiduk haiduks haiku haikus haique haiques
haircut haku hakus haleru halibut halitus hallux haloumi halutz hamaul hamauls
hamburg hamous hamular hamuli hamulus handful handgun handout hangout hangul
hangup hangups hanuman harmful harumph hassium hateful hatful hatfuls hatsful
hauberk haud hauding hauds haugh haughs haught haughty haul haulage hauld
haulds hauled hauler haulers haulier hauling haulm haulms haulmy hauls hault
haunch haunt haunted haunter haunts hause haused hausen hausens hauses hausing
haut hautboy haute hauteur haveour hawbuck headful heaume heaumes heckuva
heedful hegumen heinous helibus helium heliums helluva helpful herbous heuch
heuchs heugh heughs heureka heurism hiatus hiccup hiccups hiccupy hideous
hideout hilum hilus hindgut hippus hirsute hirudin hocus hocused hocuses
hognut hognuts hokku hokkus hokum hokums holdout holdup holdups holibut
holmium homburg hoodlum hookup hookups hopeful hornbug hornful hotspur houdah
houdahs houdan houdans hough houghed houghs hoummos houmous houmus hound
hounded hounder hounds houndy hour houri houris hourly hours house housed
housel housels houser housers houses housing hout houted houting houts huaca
huacas huanaco hub hubbies hubbly hubbub hubbubs hubby hubcap hubcaps hubris
hubs huck huckle huckles hucks hudden huddle huddled huddler huddles huddup
hue hued hueless huemul huemuls huer hues huff huffcap huffed huffer huffers
huffier huffily huffing huffish huffs huffy hug huge hugely hugeous huger
hugest hugged hugger huggers hugging hugs hugy huh huhs hui huia huias huic
huies huipil huipils huitain hula hulaed hulaing hulas hule hules hulk hulked
hulkier hulking hulks hulky hull hulled huller hullers hulling hulloa hulloas
hulloes hulloo hulloos hulls hully hum huma human humane humaner humanly
humans humas humate humates humble humbled humbler humbles humbly humbug
humbugs humbuzz humdrum humect humects humeral humeri humerus humf humfed
humfing humfs humhum humhums humic humid humidex humidly humidor humify humite
humlie humlies hummaum hummed hummel hummels hummer hummers humming hummock
hummum hummums hummus humogen humor humoral humored humors humous hump humped
humpen humpens humper humpers humph humphed humphs humpie humpier humpies
humping humps humpty humpy hums humus humuses humusy humvee humvees hun hunch
hunched hunches hundred hung hunger hungers hungry hunh hunk hunker hunkers
hunkey hunkeys hunkie hunkier hunkies hunks hunkses hunky hunnic hunnish huns
hunt hunted hunter hunters hunting hunts hup hupot huppah huppahs hupped
hupping huppot hups hurden hurdies hurdle hurdled hurdler hurdles hurds hurl
hurlbat hurled hurler hurlers hurley hurleys hurlies hurling hurls hurly hurra
hurraed hurrah hurrahs hurras hurray hurrays hurried hurrier hurries hurry
hurst hursts hurt hurter hurters hurtful hurting hurtle hurtled hurtles hurts
husband hush hushaby hushed hushes hushful hushing hushy husk husked husker
huskers huskie huskier huskies huskily husking husks husky huso husos huss
hussar hussars husses hussies hussy hustle hustled hustler hustles huswife hut
hutch hutched hutches hutia hutias hutlike hutment huts hutted hutting hutzpa
hutzpah hutzpas huzoor huzoors huzza huzzaed huzzah huzzahs huzzas hydrous
hypnum hypnums hypural iambus ichthus icterus ictus ictuses ideatum idolum
iglu iglus igneous iguana iguanas iguanid ileum ileus ileuses iliacus ilium
illude illuded illudes illume illumed illumes illupi illupis illus illust
illuvia imaum imaums imbrue imbrued imbrues imbrute imbue imbued imbues
imbuing imburse immune immunes immure immured immures impetus impious impound
impugn impugns impulse impure impurer impute imputed imputer imputes inbound
inbuilt inburst include inconnu incrust incubi incubus incudal incudes incult
incur incurs incurve incus incuse incused incuses incut indium indiums induc
induce induced inducer induces induct inducts indue indued indues induing
indulge indulin indult indults induna indunas indusia infauna infaust infimum
influx infula infulae infuse infused infuser infuses ingroup ingrum ingulf
ingulfs inhaul inhauls inhuman inhume inhumed inhumer inhumes injunct injure
injured injurer injures injury inocula inpour inpours input inputs inquest
inquiet inquire inquiry inrush insculp insoul insouls insula insular insulas
insulin insulse insult insults insure insured insurer insures intrude intrust
intuit intuits intune inturn inturns intuse intuses inula inulas inulase
inulin inulins inure inured inures inuring inurn inurned inurns inust inutile
invious inwound iodous ionium ioniums iracund ireful iridium irrupt irrupts
ischium issuant issue issued issuer issuers issues issuing isthmus iterum iure
jabiru jabirus jacchus jacobus jacuzzi jaguar jaguars jalouse jambeau jambeux
jambu jambul jambuls jambus jarful jarfuls jarsful jarul jaruls jauk jauked
jauking jauks jaunce jaunced jaunces jaunt jaunted jauntie jaunts jaunty jaup
jauped jauping jaups jealous jehu jehus jejuna jejunal jejune jejunum jerque
jerqued jerquer jerques jestful jesuit jesuits jetful jetfuls jeu jeune jeux
jocular jocund jodhpur jonquil jorum jorums jotun jotunn jotunns jotuns joual
jouals jougs jouk jouked jouking jouks joule joules jounce jounced jounces
jouncy journal journey journo journos joust jousted jouster jousts joyful
joyous juba jubas jubate jubbah jubbahs jube jubes jubhah jubhahs jubile
jubilee jubiles jud judaist judas judases judder judders judge judged judger
judgers judges judging judies judo judogi judogis judoist judoka judokas judos
juds judy jug juga jugal jugals jugate jugful jugfuls jugged jugging juggins
juggle juggled juggler juggles jughead juglet juglets jugs jugsful jugula
jugular jugulum jugum jugums juice juiced juicer juicers juices juicier
juicily juicing juicy jujitsu juju jujube jujubes jujuism jujuist jujus
jujutsu juke jukebox juked jukes juking jukskei juku jukus julep juleps jumar
jumared jumars jumart jumarts jumbal jumbals jumbie jumbies jumble jumbled
jumbler jumbles jumbly jumbo jumbos jumbuck jumby jumelle jump jumped jumper
jumpers jumpier jumpily jumping jumpoff jumps jumpy jun junco juncoes juncos
juncus jungle jungled jungles jungli jungly junior juniors juniper junk junked
junker junkers junket junkets junkie junkier junkies junking junkman junkmen
junks junky junta juntas junto juntos jupati jupatis jupe jupes jupon jupons
jura jural jurally jurant jurants jurat jurats jure jurel jurels juridic
juried juries jurisp jurist jurists juror jurors jury jurying juryman jurymen
jus jussive just justed juster justers justest justice justify justing justle
justled justles justly justs jut jute jutes juts jutted juttied jutties
jutting jutty juve juvenal juves juvie kabuki kabukis kagoul kagoule kagouls
kagu kagus kahuna kahunas kajeput kalium kaliums kanzu kanzus kaput kaputt
karakul kashrus kashrut kauri kauries kauris kaury kebbuck kellaut ketchup
khanum khanums khoum khoums khud khuds khurta khurtas khutbah kiaugh kiaughs
kibbutz kickout kickup kickups kiddush kidult kidults kikumon killut killuts
kingcup kipuka kipukas kiruv kiruvs kistful kittul kittuls kludge kludged
kludges kludgy kluge kluged kluges kluging klutz klutzes klutzy knaur knaurs
knockup knout knouted knouts knub knubble knubbly knubby knubs knuckle knuckly
knur knurl knurled knurls knurly knurr knurrs knurs knut knuts kokum kokums
kombu kombus korun koruna korunas koruny koulan koulans koumis koumiss koumys
koumyss kouprey kouroi kouros kousso koussos kraut krauts kreuzer krubi krubis
krubut krubuts kruller kuchcha kuchen kuchens kudo kudos kudu kudus kudzu
kudzus kue kues kufiyah kugel kugels kukri kukris kuku kukus kulak kulaki
kulaks kulan kulans kultur kulturs kumara kumaras kumari kumiss kumquat kumys
kumyses kuna kunas kune kunkar kunkars kunkur kunkurs kunzite kurbash kurgan
kurgans kuri kuris kursaal kurta kurtas kuru kurus kurvey kusso kussos kutch
kutcha kutches kuvasz kuzu kyu kyus labarum labium labrum labrums lacmus
lacquer lacquey lacuna lacunae lacunal lacunar lacunas lacune lacunes ladanum
ladybug laguna lagunas lagune lagunes lalique lampuka lampuki landau landaus
langue langued langues languet languid languor langur langurs lanugo lanugos
lapful lapfuls lapsus laquei laqueus larrup larrups larum larums lashup
lashups lasque lasques lassu lassus lauan lauans laud lauded lauder lauders
lauding lauds lauf laufs laugh laughed laugher laughs laughy launce launces
launch laund launder laundry laura lauras laure laurel laurels lauwine lawful
lawsuit layout layouts layup layups lazuli lazulis leadout leafbud league
leagued leaguer leagues leasure lecture lecturn ledum ledums legpull legume
legumes legumin lehua lehuas leisure leku lemur lemures lemurs lentous leprous
lettuce letup letups leu leuch leucin leucine leucins leucite leucoma leud
leudes leuds leukoma leukon leukons levulin lieu lieus lifeful lignum ligula
ligular ligulas ligule ligules ligure ligures likuta limbous limbus limous
limuli limulus linecut lineup lineups lingua linguae lingual linguas lingula
linkup linkups linocut linum linums linuron lipuria liquate liquefy liqueur
liquid liquids liquify liquor liquors liquory lispund listful lithium litmus
litu liturgy lituus lobular lobule lobules lobuli lobulus lobus lockful
locknut lockout lockup lockups locular locule loculed locules loculi loculus
locum locums locus locust locusta locusts logout logouts longrun lookout
lookup lookups loquat loquats lotus lotuses louche loud louden loudens louder
loudest loudish loudly lough loughs louie louies louis lounge lounged lounger
lounges loungy loup loupe louped loupen loupes louping loups lour loure loured
loures louring lours louse loused louses lousier lousily lousing lousy lout
louted louting loutish louts louvar louver louvers louvred lovebug luau luaus
lubbard lubber lubbers lube lubed lubes lubfish lubing lubra lubras lubric
lucarne luce lucence lucency lucent lucern lucerne lucerns luces lucid lucidly
lucifer lucigen lucite lucites luck lucked lucken luckie luckier luckies
luckily lucking lucks lucky lucre lucres lucuma lucumas lucumo lucumos lud
lude ludes ludic ludo ludos luds ludship lues luetic luetics luff luffa luffas
luffed luffing luffs lug luge luged lugeing luger lugers luges luggage lugged
lugger luggers luggie luggies lugging lughole luging lugings lugs lugsail
lugworm luke lull lullaby lulled luller lullers lulling lulls lulu lulus lum
lumbago lumbang lumbar lumbars lumber lumbers lumen lumenal lumens lumina
luminal lumine lumined lumines lumma lumme lummes lummies lummox lummy lump
lumped lumpen lumpens lumper lumpers lumpier lumpily lumping lumpish lumpkin
lumps lumpy lums luna lunacy lunar lunars lunary lunas lunate lunated lunates
lunatic lunch lunched luncher lunches lune lunes lunet lunets lunette lung
lungan lungans lunge lunged lungee lungees lunger lungers lunges lungful lungi
lungie lungies lunging lungis lungs lungyi lungyis lunier lunies luniest lunk
lunker lunkers lunks lunt lunted lunting lunts lunula lunular lunulas lunule
lunules luny lupanar lupin lupine lupines lupins lupous luppen lupulin lupus
lupuses lur lurch lurched lurcher lurches lurdan lurdane lurdans lure lured
lurer lurers lures lurex lurexes lurgy lurid luridly luring lurk lurked lurker
lurkers lurking lurks lurry lurs lush lushed lusher lushers lushes lushest
lushing lushly lushy lusk lust lusted luster lusters lustful lustick lustier
lustily lusting lustra lustral lustre lustred lustres lustrum lusts lusty
lusus lususes lute lutea luteal luted lutein luteins luteous luter luters
lutes luteum lutfisk luthern luthier luting lutings lutist lutists lutz lutzes
luvvie luvvy lux luxate luxated luxates luxe luxes luxury luz luzzes lyceum
lyceums macaque macula macular maculas macule maculed macules macumba madoqua
maduro maduros magnum magnums maguey magueys magus mahout mahouts mahua
mahuang mahuas majagua makeup makeups makuta malleus mamluk mamluks mancus
manful manhunt manitou manitu manitus manteau mantua mantuas manual manuals
manuary manuf manuka manukas manul manuls manumea manumit manure manured
manurer manures manus manuses maqui maquila maquis marabou maraud marauds
markup markups marque marquee marques marquis marrum marrums marybud masculy
mashua mashup mashups masque masquer masques masseur mastful masu masula
masulas masus matchup matsuri mature matured maturer matures maud maudlin
mauds mauger maul mauled mauler maulers maulgre mauling mauls maulvi maulvis
maumet maumets maun maund maunder maunds maundy maungy maut mauther mauts
mauvais mauve mauves mauvin mauvine mauvish mawpus maximum maybush mazeful
mazout mazuma mazumas mazurka mazut measure meatus medium mediums medius
medulla medusa medusae medusal medusan medusas meetup meetups mensual mentum
mentums menu menus meou meoued meouing meous mercury mesclum mesclun meshuga
mesquin metump metumps meu meus meuse meused meuses meusing mezquit mezuza
mezuzah mezuzas mezuzot miaou miaoued miaous miaul miauled miauls midcult
midgut midguts milieu milieus milieux milium millrun mimulus minceur mindful
minibus minimum minimus minium miniums minuend minuet minuets minus minuses
minute minuted minuter minutes minutia miscue miscued miscues miscut miscuts
misfuel misluck misrule missout missuit missus misteuk mistful mistune misuse
misused misuser misuses miurus mixture mixup mixups mizuna mizunas moanful
mockup mockups mocuck mocucks modicum modius modular module modules moduli
modulo modulus modus mogul moguled moguls mohur mohurs moineau mollusc mollusk
mommuck momus momuses monaul monauls monture monuron mopus mopuses morbus
morceau morgue morgues morrhua morsure morula morular morulas morule mosque
mosques motuca motucas mou mouch mouched moucher mouches moue moued moues
mouflon mought mouing moujik moujiks moulage moulin moulins mouls moulten
moulter mound mounded mounds mount mounted mounter mountie mounts mounty moup
mouped mouping moups mourn mourned mourner mourns mous mousaka mouse moused
mouser mousers mousery mouses mousey mousier mousily mousing mousle mousled
mousles mousmee mousse moussed mousses mousy moutan moutans mouth mouthed
mouther mouths mouthy mouton moutons mowburn mu mucate mucates much muchel
muches muchly mucho mucic mucid mucigen mucin mucins muck mucked mucker
muckers muckier muckily mucking muckle muckles mucks mucky mucluc muclucs
mucoid mucoids mucor mucors mucosa mucosal mucosas mucose mucous mucro mucros
mucus mucuses mud mudbath mudbug mudbugs mudcap mudcaps mudcat mudcats mudded
mudder mudders muddied muddier muddies muddily mudding muddle muddled muddler
muddles muddly muddy mudfish mudflap mudflat mudflow mudge mudged mudger
mudgers mudges mudging mudhen mudhens mudhole mudhook mudir mudiria mudlark
mudpack mudra mudras mudrock mudroom muds mudscow mudsill mudwort mueddin
muesli mueslis muezzin muff muffed muffin muffing muffins muffish muffle
muffled muffler muffles muffs muflon muflons mufti muftis mug mugful mugfuls
mugg muggar muggars mugged muggee muggees mugger muggers muggier muggily
mugging muggins muggish muggle muggles muggs muggur muggurs muggy mugs mugshot
mugwort mugwump muhlies muhly muid muids muir muirs muist mujik mujiks mukhtar
mukluk mukluks muktuk muktuks mulatta mulatto mulch mulched mulches mulct
mulcted mulcts mule muled mules muleta muletas muley muleys mulga mulgas
muling mulish mull mulla mullah mullahs mullas mulled mullein mullen mullens
muller mullers mullet mullets mulley mulleys mulling mullion mullite mullock
mulls mulmul mulmull mulse mulsh mulshed mulshes multi multum multums multure
mum mumble mumbled mumbler mumbles mumbly mumm mummed mummer mummers mummery
mummia mummied mummies mummify mumming mumms mummy mump mumped mumper mumpers
mumping mumpish mumps mumsy mumu mumus mun munch munched muncher munches
munchie mundane mundic mundify mung munged munging mungo mungoes mungos mungs
muni munify munis munite munited munites munnion muns munshi munshis munster
munt muntin munting muntins muntjac muntjak munts muntu muntus muon muonic
muonium muons muppet muppets muppie muppies mura murage murages mural muraled
murals muras murder murders mure mured murein mureins murena murenas mures
murex murexes murgeon muriate murices murid murids murine murines muring murk
murker murkest murkier murkily murkish murkly murks murky murlin murlins murly
murmur murmurs murphy murr murra murrain murram murrams murras murray murrays
murre murres murrey murreys murrha murrhas murries murrine murrion murrs murry
murther murva mus musang musangs musca muscae muscat muscats muscid muscids
muscle muscled muscles muscly muscoid muscone muscose muse mused museful muser
musers muses muset musette museum museums mush musha mushed musher mushers
mushes mushier mushily mushing mushy music musical musick musicks musics
musimon musing musings musit musive musjid musjids musk musked muskeg muskegs
musket muskets muskie muskier muskies muskily musking muskit muskits muskle
muskles muskone muskox muskrat musks musky muslin muslins musmon musmons muso
musos muspike musrol muss mussed mussel mussels musses mussier mussily mussing
mussy must mustang mustard musted mustee mustees muster musters musth musths
mustier mustily musting musts musty mut mutable mutably mutagen mutanda mutant
mutants mutase mutases mutate mutated mutates mutch mutches mute muted mutedly
mutely muter mutes mutest muti mutine mutined mutines muting mutiny mutism
mutisms muton mutons muts mutt mutter mutters mutton muttons muttony mutts
mutual mutuals mutuca mutucas mutuel mutuels mutular mutule mutules mutuum
mutuums muumuu muumuus mux muxed muxes muxing muzak muzaky muzhik muzhiks
muzjik muzjiks muzz muzzier muzzily muzzle muzzled muzzler muzzles muzzy mvule
mvules myotube mythus mzungu mzungus nacrous naevus nagual nairu nairus nandu
nasute nasutes natrium natura natural nature natured natures naught naughts
naughty naunt naunts nauplii nausea nauseam nauseas naut nautch nautic nautics
nautili nebbuk nebbuks nebula nebulae nebular nebulas nebule nebules nebuly
needful negus neguses nelumbo nervous nervule nervure nestful netful netfuls
netsuke neuk neuks neum neume neumes neumic neums neural neurine neurism
neurite neuroid neuroma neuron neurons neurula neustic neuston neut neuter
neuters neutral neutron nevus nexus nexuses nhandu nhandus nidus niduses nikau
nikaus nilgau nilgaus nilghau nimbus nimious niobium niobous nisus nisuses
nitrous niveous nobbut noctua noctuas noctuid noctule nocturn nocuous nodous
nodular nodule noduled nodules nodus nogaku nondrug nonfuel nonjury nonplus
nonrun nonsuch nonsuit nonuple nonuse nonuser nonuses nostrum notaeum notour
notum notums nougat nougats nought noughts nould noule noumena noun nounal
nouns nouny noup noups nourish nous nouses nousle nousled nousles nouveau
novum noxious noyau noyaus noyous nu nuance nuanced nuances nub nubbed nubbier
nubbin nubbins nubble nubbled nubbles nubbly nubby nubia nubias nubile nubs
nubuck nubucks nucelli nucha nuchae nuchal nuchals nuchas nucleal nuclear
nuclei nucleic nuclein nucleon nucleus nuclide nucule nucules nude nudely
nuder nudes nudest nudge nudged nudger nudgers nudges nudging nudie nudies
nudism nudisms nudist nudists nudity nudnick nudnik nudniks nudzh nudzhed
nudzhes nuff nuffin nugae nuggar nuggars nugget nuggets nuggety nuke nuked
nukes nuking null nulla nullah nullahs nullas nulled nullify nulling nullity
nulls numb numbat numbats numbed number numbers numbest numbing numbles numbly
numbs numdah numdahs numen numeral numeric numina numis nummary numnah numnahs
nun nunatak nuncio nuncios nuncle nuncles nundine nunhood nunlike nunnery
nunnish nuns nunship nuptial nur nuraghe nuraghi nurd nurdle nurdled nurdles
nurds nurhag nurhags nurl nurled nurling nurls nurr nurrs nurs nurse nursed
nurser nursers nursery nurses nursing nursle nursled nursles nurture nus nut
nutant nutate nutated nutates nutcase nutgall nuthook nutlet nutlets nutlike
nutmeal nutmeat nutmeg nutmegs nutpick nutria nutrias nuts nutsier nutsy
nutted nutter nutters nuttery nuttier nuttily nutting nutty nutwood nuzzer
nuzzers nuzzle nuzzled nuzzler nuzzles nylghau oakum oakums obduce obdure
obdured obdures obelus obitual objure objured objures oblique obloquy obolus
obruk obruks obscure obsequy obtrude obtund obtunds obtuse obtuser obvious
occiput occlude occult occults occupy occur occurs ocellus ochrous octopus
octuor octuors octuple octuply ocular oculars oculate oculi oculist oculus
odeum odeums odious odium odiums odorful odorous oeuvre oeuvres offcut offcuts
offput offputs offscum oidium oilcup oilcups oilnut oleum oleums omasum ombu
ombus omentum ominous omnibus omnium omniums oncus onerous onium onkus onrush
onus onuses onymous opacous opaque opaqued opaquer opaques opium opiums
opossum oppugn oppugns optimum opulent opulus opuntia opus opuscle opuses
oquassa orarium ordure ordures organum orgue ormolu ormolus orotund oscula
oscular oscule oscules osculum osmious osmium osmiums osmous osmund osmunda
osmunds osseous ossuary ostium ou ouabain ouakari oubit oubits ouch ouched
ouches ouching oud ouds ought oughted oughts ouguiya oui ouija ouijas oulakan
oulong oulongs ounce ounces ouph ouphe ouphes ouphs our ourali ouralis ourari
ouraris ourebi ourebis ourie ourn ours ourself ous ousel ousels oust ousted
ouster ousters ousting oustiti ousts out outa outact outacts outadd outadds
outage outages outask outasks outate outback outbake outbar outbark outbars
outbawl outbeam outbeg outbegs outbid outbids outbox outbrag outbred outbulk
outburn outbuy outbuys outby outbye outcall outcast outchid outcity outcome
outcook outcrop outcrow outcry outdare outdate outdid outdo outdoer outdoes
outdone outdoor outdrag outdraw outdrew outdrop outduel outdure outearn outeat
outeats outecho outed outedge outer outers outface outfall outfast outfawn
outfeel outfelt outfind outfire outfish outfit outfits outflew outflow outfly
outfool outfoot outfox outgain outgas outgate outgave outgaze outgive outglow
outgnaw outgo outgoer outgoes outgone outgrew outgrin outgrow outgun outguns
outgush outhaul outhear outher outhire outhit outhits outhowl outhunt outing
outings outjest outjet outjets outjinx outjump outjut outjuts outkeep outkept
outkick outkill outkiss outlaid outlain outland outlash outlast outlaw outlaws
outlay outlays outlead outleap outled outler outlers outlet outlets outlie
outlier outlies outline outlive outlook outlove outman outmans outmode outmost
outmove outname outness outpace outpart outpass outpeep outpeer outpity
outplan outplay outplod outplot outpoll outport outpost outpour outpray
outpull outpush output outputs outrace outrage outran outrang outrank outrate
outrave outread outred outreds outride outrig outrigs outring outroar outrock
outrode outroll outroot outrow outrows outrun outrung outruns outrush outs
outsaid outsail outsang outsat outsaw outsay outsays outsee outseen outsees
outsell outsert outset outsets outshot outside outsin outsing outsins outsit
outsits outsize outsoar outsold outsole outspan outsped outstay outstep
outsulk outsum outsums outsung outswam outswim outswum outta outtake outtalk
outtask outtell outtold outtop outtops outtrot outturn outvie outvied outvies
outvote outwait outwalk outwall outwar outward outwars outwash outwear outweed
outweep outwell outwent outwept outwick outwile outwill outwind outwing
outwish outwit outwith outwits outwore outwork outworn outwrit outyear outyell
outyelp ouvert ouverte ouvrage ouvrier ouzel ouzels ouzo ouzos overbuy overcut
overdub overdue overrun oversup overuse oviduct ovular ovulary ovulate ovule
ovules ovum oxonium ozonous pablum pablums pabular pabulum pachuco pactum
padauk padauks padouk padouks paenula pageful pagurid pailful painful pallium
palmful palpus paludal paludic pandour pandura panful panfuls panicum pannus
pantoum pantun pantuns papadum pappous pappus papula papular papule papules
papyrus pareu pareus paribus parkour parlous parous parquet parture parula
parulas parulis parura paruras parure parures parvenu pascual pasquil passout
passus pasteup pasture patulin paua pauas paucity paughty paul paulin paulins
pauls paunch paunchy pauper paupers pausal pause paused pauser pausers pauses
pausing paxiuba payout payouts paystub peanut peanuts peculia peepul peepuls
pegasus pelorus penful penfuls penguin pensum pensums penuche penuchi penult
penults penury pepful peplum peplums peplus percuss perdu perdue perdues
perdure perdus perfume perfumy perfuse perique peritus perjure perjury permute
persue perturb pertuse peruke peruked perukes perusal peruse perused peruser
peruses pestful petasus petrous petunia pfui phallus phoebus phut phuts phylum
piceous pickout pickup pickups picquet picture picul piculet piculs pignus
pignut pignuts pigout pigouts pikul pikuls pilau pilaus pileous pileum pileup
pileups pileus pillau pillaus pilous pilpul pilula pilular pilulas pilule
pilules pilum pilus pinetum pinguid pinguin pinnula pinnule pinup pinups pious
piously pipeful pipul pipuls piquant pique piqued piques piquet piquets
piquing piragua pirogue piroque pistou pistous piteous pithful pitiful pituita
pituite pituri pituris pium piums piupiu piupius plagium plague plagued
plaguer plagues plaguey plaguy planula planury plaque plaques plateau plaudit
playbus playful plenum plenums pleuch pleuchs pleugh pleughs pleura pleurae
pleural pleuras pleuron plexure plexus plotful plough ploughs plouk ploukie
plouks plouter pluck plucked plucker plucks plucky pluff pluffed pluffs pluffy
plug plugged plugger plugin plugins plugola plugs plum plumage plumate plumb
plumbed plumber plumbic plumbs plumbum plumcot plume plumed plumery plumes
plumier pluming plumist plummer plummet plummy plumose plumous plump plumped
plumpen plumper plumpie plumply plumps plumpy plums plumula plumule plumy
plunder plunge plunged plunger plunges plunk plunked plunker plunks plunky
plur plural plurals plus plusage plused pluses plush plushed plusher plushes
plushly plushy plusing plussed plusses pluteal plutei pluteus pluton plutons
pluvial pluvian pneuma pneumas podium podiums poilu poilus pokeful pollute
polypus pomatum pompous ponceau popadum popgun popguns popular popup popups
porous portous posaune poseur poseurs poseuse possum possums postbus posture
potful potfuls potgun potluck pouch pouched pouches pouchy pouf poufed pouff
pouffe pouffed pouffes pouffs pouffy poufs pouftah poufter pouk pouke pouked
poukes pouking poukit pouks poulard poule poules poulp poulpe poulpes poulps
poult poulter poultry poults pounce pounced pouncer pounces pouncet pound
poundal pounded pounder pounds pour poured pourie pouries pouring pours
poussie poussin pout pouted pouter pouters poutful poutier poutine pouting
pouts pouty poyou poyous prahu prahus prau praus prebuy prebuys precoup
precure precut precuts predusk prefund prelude preludi premium premune prenup
prenups prepuce prepupa prequel prerupt presume prevue prevued prevues preyful
priapus primeur primula primus procure prodrug produce product profuse progun
proneur pronoun proteus protium proud prouder proudly prude prudent prudery
prudes prudish pruh pruhs pruina pruinas prune pruned pruner pruners prunes
pruning prunt prunted prunts prunus prurigo prusik prusiks prussic pruta
prutah prutot prutoth pseud pseudo pseudos pseuds pseudy ptui pub pubbed
pubbing puberal puberty pubes pubic pubis pubises publ public publics publish
pubs puca puccoon puce pucelle puces puck pucka pucked pucker puckers puckery
pucking puckish puckle puckles pucks pud pudden puddens pudder pudders puddies
pudding puddle puddled puddler puddles puddly puddock puddy pudency pudenda
pudent pudge pudges pudgier pudgily pudgy pudic puds pudsey pudsier pudsy pudu
pudus pueblo pueblos puer puered puerile puering puers puff puffed puffer
puffers puffery puffier puffily puffin puffing puffins puffs puffy pug pugaree
pugdog pugged puggery puggier puggies pugging puggish puggle puggled puggles
puggree puggry puggy pugh pughs pugil pugils pugmark pugmill pugree pugrees
pugs puir puisne puisnes puja pujah pujahs pujas puke puked pukeko pukekos
puker pukers pukes puking pukka puku pul pula pulas pule puled puler pulers
pules puli pulik puling pulings pulis pulk pulka pulkas pulkha pulkhas pulks
pull pulled puller pullers pullet pullets pulley pulleys pulling pullman
pullout pulls pullup pullups pulmo pulp pulpal pulped pulper pulpers pulpier
pulpify pulpily pulping pulpit pulpits pulpous pulps pulpy pulque pulques puls
pulsant pulsar pulsars pulsate pulse pulsed pulser pulsers pulses pulsing
pulsion pultan pultans pulton pultons pultoon pultun pultuns pulture pulu
pulver pulvil pulvils pulvini pulwar pulwars puly puma pumas pumelo pumelos
pumice pumiced pumicer pumices pummel pummelo pummels pump pumped pumper
pumpers pumping pumpkin pumps pun puna punalua punas punce punces punch
punched puncher punches punchy puncta puncto punctos punctum pundit pundits
pung punga pungent pungle pungled pungles pungs pungy punier puniest punily
punish punji punjis punk punka punkah punkahs punkas punker punkers punkest
punkey punkeys punkie punkier punkies punkish punks punky punned punner
punners punnet punnets punnier punning punny puns punster punt puntat puntats
punted puntee puntees punter punters punties punting punto puntos punts punty
puny pup pupa pupae pupal puparia pupas pupate pupated pupates pupfish pupil
pupilar pupils pupped puppet puppets puppied puppies pupping puppy pups
pupunha pur purana puranas puranic purda purdah purdahs purdas pure pured
puree pureed purees purely purer purest purfle purfled purfler purfles purfly
purge purged purger purgers purges purging puri purify purim purims purin
purine purines puring purins puris purism purisms purist purists puritan
purity purl purled purler purlers purlieu purlin purline purling purlins
purloin purls purple purpled purpler purples purply purport purpose purpura
purpure purr purred purree purring purrs purs purse pursed purser pursers
purses pursier pursily pursing pursual pursue pursued pursuer pursues pursuit
pursy purtier purty purusha purvey purveys purview pus puses push pushed
pusher pushers pushes pushful pushier pushily pushing pushout pushpin pushrod
pushup pushups pushy pusley pusleys puslike puss pusser pussers pusses pussier
pussies pussley pussly pussy pustule put putamen putback putcher putchuk
putdown puteal puteals puteli putelis putid putlock putlog putlogs putoff
putoffs putois puton putons putout putouts putrefy putrid puts putsch putt
putted puttee puttees putter putters putti puttie puttied puttier putties
putting putto puttock putts putty puture putures putz putzed putzes putzing
puy puys puzzle puzzled puzzler puzzles pylorus pyropus pythium pyuria pyurias
qiviut qiviuts qu qua quack quacked quacker quackle quacks quacky quad quadded
quadrat quadric quads quaere quaeres quaff quaffed quaffer quaffs quag quagga
quaggas quaggy quags quahaug quahog quahogs quai quaich quaichs quaigh quaighs
quail quailed quails quaint quair quairs quais quake quaked quaker quakers
quakes quakier quakily quaking quaky quale qualia qualify quality qualm qualms
qualmy quamash quamish quango quangos quannet quant quanta quantal quanted
quantic quants quantum quare quark quarks quarle quarles quarrel quarry quart
quartan quarte quarter quartes quartet quartic quarto quartos quarts quartz
quartzy quasar quasars quash quashed quasher quashes quasi quass quasses
quassia quassin quat quatch quate quaters quatre quats quaver quavers quavery
quay quayage quays qubit qubits qubyte qubytes queach queachy quean queans
queasy queazy queechy queen queened queenie queenly queens queeny queer
queered queerer queerly queers queest queests quelch quelea queleas quell
quelled queller quells queme quena quenas quench querida queried querier
queries querist quern querns query ques quest quested quester questor quests
quetch quetsch quetzal queue queued queuer queuers queues queuing quey queys
quezal quezals quibble quiche quiches quick quicken quicker quickie quickly
quicks quid quidam quidams quiddit quiddle quids quiesce quiet quieted quieten
quieter quietly quiets quietus quiff quiffs quill quillai quilled quillet
quillon quills quilt quilted quilter quilts quim quims quin quina quinary
quinas quinate quince quinces quine quinela quines quinic quinin quinina
quinine quinins quinnat quinoa quinoas quinoid quinol quinols quinone quins
quinsy quint quinta quintal quintan quintar quintas quinte quintes quintet
quintic quintin quints quinze quip quipo quipos quipped quipper quippu quippus
quippy quips quipu quipus quire quired quires quiring quirk quirked quirks
quirky quirt quirted quirts quist quists quit quitch quite quited quites
quiting quits quittal quitted quitter quittor quiver quivers quivery quixote
quiz quizes quizzed quizzer quizzes quo quoad quod quodded quods quohog
quohogs quoif quoifed quoifs quoin quoined quoins quoit quoited quoiter quoits
quokka quokkas quoll quolls quomodo quondam quonk quonked quonks quooke quop
quopped quops quorate quorum quorums quot quota quotas quote quoted quoter
quoters quotes quoth quotha quothas quoting quotum quotums qursh qurshes
qurush rackful racquet radium radiums radius radula radulae radular radulas
rageful ragout ragouts raguled raguly railbus rainout raku rakus rameous
ramous ramular ramuli ramulus ramus ranula ranulae ranular ranulas raoulia
rapture rastrum rasure rasures ratu ratus raucid raucity raucle raucler
raucous raught raun raunch raunchy raunge rauns razure razures readout reargue
rebegun rebound rebuff rebuffs rebuild rebuilt rebuke rebuked rebuker rebukes
rebury rebus rebuses rebut rebuts rebuy rebuys recluse recount recoup recoupe
recoups recruit rectum rectums rectus recur recure recured recures recurs
recurve recusal recuse recused recuses recut recuts redbud redbuds redbug
redbugs redoubt redound redout redouts redub redubs reduce reduced reducer
reduces reduit reduits redupl redux redwud reequip reflux refocus refound
refuel refuels refuge refuged refugee refuges refugia refund refunds refusal
refuse refused refuser refuses refutal refute refuted refuter refutes regauge
regius reglue reglued reglues regnum regroup regula regulae regular reguli
regulo regulus regur rehouse rehung reincur reissue rejourn rejudge relique
reluct relucts relume relumed relumes remount remuage remuda remudas remueur
renague renegue reoccur repique replum replumb repour repours repugn repugns
repulp repulps repulse repump repumps repunit repure repured repures repute
reputed reputes request requiem requin requins require requit requite requote
reroute rerun reruns rescue rescued rescuer rescues residua residue resound
restful restudy restuff result results resume resumed resumer resumes resurge
retinue retouch retour retours retund retunds retune retuned retunes returf
returfs return returns retuse reunify reunion reunite reurge reurged reurges
reuse reused reuses reusing reutter revalue revenue revue revues revuist
rewound rhabdus rhamnus rhenium rhesus rheum rheumed rheumic rheums rheumy
rhodium rhodous rhombus rhubarb rhumb rhumba rhumbas rhumbs rhus rhuses ribaud
ricinus rictus rigout rigouts rimous rimu rimus riotous riskful risus risuses
ritual rituals rivulet robust robusta rocquet roebuck rogue rogued roguery
rogues roguing roguish roguy rokkaku rollout romaunt rondeau rondure roomful
roque roques roquet roquets rorqual rosebud rostrum rosula rosulas rotgut
rotguts rotula rotulas rotund rotunda rotunds rouche rouches roucou rouen
rouens rouge rouged rouges rough roughed roughen rougher roughie roughly
roughs rought roughy rouging rouille roulade rouleau rounce rounces rouncy
round rounded roundel rounder roundle roundly rounds roundup roup rouped
roupet roupier roupily rouping roupit roups roupy rousant rouse roused rouser
rousers rouses rousing roust rousted rouster rousts rout route routed router
routers routes routh routhie rouths routine routing routous routs roux ruana
ruanas rub rubaboo rubace rubaces rubai rubasse rubati rubato rubatos rubbed
rubber rubbers rubbery rubbies rubbing rubbish rubble rubbled rubbles rubbly
rubby rubdown rube rubefy rubel rubella rubels rubeola rubes rubicon rubidic
rubied rubier rubies rubiest rubify rubigo rubigos rubine rubious ruble rubles
ruboff ruboffs rubout rubouts rubric rubrics rubs rubus ruby rubying ruc ruche
ruched ruches ruching ruck rucked rucking ruckle ruckled ruckles rucks ruckus
rucola rucs ruction rud rudas rudases rudd rudder rudders ruddied ruddier
ruddies ruddily ruddle ruddled ruddles ruddock rudds ruddy rude rudely ruder
ruderal rudery rudesby rudest rudie rudies rudish ruds rue rued rueful rueing
ruelle ruelles ruellia ruer ruers rues ruff ruffe ruffed ruffes ruffian ruffin
ruffing ruffle ruffled ruffler ruffles ruffly ruffs rufiyaa rufous rug ruga
rugae rugal rugate rugbies rugby rugged rugger ruggers rugging ruggown ruggy
ruglike rugola rugolas rugosa rugosas rugose rugous rugrat rugrats rugs ruin
ruinate ruined ruiner ruiners ruing ruings ruining ruinous ruins rukh rukhs
rulable rule ruled ruler rulered rulers rules rulier ruliest ruling rulings
rullion rullock ruly rum rumaki rumakis rumal rumals rumba rumbaed rumbas
rumble rumbled rumbler rumbles rumbly rumbo rumbos rumen rumens rumina ruminal
rumkin rumkins rumly rummage rummer rummers rummest rummier rummies rummily
rummish rummy rumness rumor rumored rumorer rumors rump rumped rumpies rumping
rumple rumpled rumples rumply rumps rumpus rumpy rums rumshop run runaway
runback runch runches rund rundale rundle rundled rundles rundlet rundown
runds rune runed runes runflat rung rungs runic runkle runkled runkles runless
runlet runlets runnel runnels runner runners runnet runnets runnier running
runnion runny runoff runoffs runout runouts runover runrig runrigs runs runt
runted runtier runtime runtish runts runty runup runups runway runways runza
runzas rupee rupees rupia rupiah rupiahs rupias rupture rural rurally rurban
rurp rurps ruru rurus rusa rusalka ruscus ruse ruses rush rushed rushee
rushees rushen rusher rushers rushes rushier rushing rushy rusine rusk rusks
rusma rusmas russel russels russet russets russety russia russias russify rust
rusted rustic rustics rustier rustily rusting rustle rustled rustler rustles
rustre rustred rustres rusts rusty rut ruth ruthful ruths rutile rutiles rutin
rutins ruts rutted rutter ruttier ruttily rutting ruttish rutty sabreur
saburra sacbut sacbuts saccule sacculi sackbut sackful sacque sacques sacrum
sacrums saddhu saddhus sadhu sadhus sagbut sagbuts sagouin saguaro saguin
saguins sagum sahuaro sahukar saique saiques sajou sajous saksaul saltus salue
saluki salukis salute saluted saluter salutes sambhur sambuca sambuke sambur
samburs samfu samfus samshu samshus samurai sanctum sandbur sanious sannup
sannups sanpaku santimu santour santur santurs saouari sapajou sapful sarcous
sardius sargus sarkful sarus saruses satsuma sau sauba saubas sauce sauced
saucer saucers sauces sauch sauchs saucier saucily saucing saucy saudade
sauger saugers saugh saughs saughy saul saulie saulies sauls sault saults
sauna saunaed saunas saunter saurel saurels saurian sauries sauroid saury
sausage saut sauted sauting sautoir sauts saviour sawbuck sawdust saxaul
saxauls saxtuba scaleup scapula scapus scaud scauded scauds scaup scauper
scaups scaur scaured scaurs schlub schlubs schlump schmuck schout schouts
schtuck schuit schuits schul schuln schuls schuss schuyt schuyts sciurid
scopula scoup scouped scoups scour scoured scourer scourge scours scouse
scouser scouses scout scouted scouter scouth scouths scouts scrauch screwup
scrotum scrouge scrub scrubby scrubs scruff scruffs scruffy scrum scrummy
scrump scrumps scrumpy scrums scrunch scrunt scrunts scruple scruto scrutos
scruze scruzed scruzes scuba scubaed scubas scud scudded scudder scuddle scudi
scudler scudo scuds scuff scuffed scuffer scuffle scuffs scuffy scuft scufts
scug scugged scugs scul sculch sculk sculked sculker sculks scull sculle
sculled sculler sculles sculls sculp sculped sculpin sculps sculpt sculpts
sculs scultch scum scumbag scumber scumble scummed scummer scummy scums scunge
scunged scunges scungy scunner scup scupper scups scur scurf scurfs scurfy
scurred scurril scurry scurs scurvy scuse scused scuses scusing scut scuta
scutage scutal scutate scutch scute scutes scuts scutter scuttle scutum scuzz
scuzzes scuzzy scyphus seagull sebum sebums sebundy seclude secular seculum
secund secure secured securer secures seduce seduced seducer seduces sedum
sedums segue segued segues seguing seisure seizure sellout sendup sendups
senryu sensual sensum sepium sepiums seppuku septum septums septuor sequel
sequela sequels sequent sequin sequins sequoia serious seropus serous serpula
serum serumal serums setous setout setouts setula setule setules setup setups
sevruga sextuor sexual sfumato shaduf shadufs shakeup shakudo shallu shallus
shamus shapeup shaugh shaughs shaul shauled shauls sheuch sheuchs sheugh
sheughs shiatsu shiatzu shipful shlub shlubs shlump shlumps shlumpy shmuck
shmucks shogun shoguns shopful shotgun shotput shough shoughs should shout
shouted shouter shouts showup shoyu shoyus shroud shrouds shroudy shrub
shrubby shrubs shrug shrugs shrunk shtuck shtum shtumm shtup shtups shuck
shucked shucker shucks shudder shuffle shufti shufty shul shuln shuls shun
shunned shunner shuns shunt shunted shunter shunts shura shush shushed shusher
shushes shut shute shuted shutes shuteye shuting shutoff shutout shuts shutter
shuttle sickout siddur siddurs sieur sieurs sighful siglum signeur silenus
siliqua silique silurid simious simul simular simuls simurg simurgh simurgs
sinful singult sinuate sinuose sinuous sinus sinuses sirup siruped sirups
sirupy sistrum situ situate situla situlae situp situps situs situses sixgun
skellum skepful skilful skinful skookum skua skuas skug skugged skugs skulk
skulked skulker skulks skull skulled skulls skulpin skunk skunked skunks
skurry skuttle sleuth sleuths slipout slipup slipups slouch slouchy slough
sloughs sloughy slowup slub slubb slubbed slubber slubbs slubby slubs sludge
sludged sludges sludgy slue slued slueing slues sluff sluffed sluffs slug
slugged slugger slugs sluice sluiced sluices sluicy sluing sluit slum slumber
slumbry slumdog slumgum slumism slummed slummer slummy slump slumped slumps
slumpy slums slung slunk slur slurb slurban slurbs slurp slurped slurper
slurps slurred slurry slurs sluse slused sluses slush slushed slushes slushy
slusing slut sluts slutty smashup smeddum smeuse smouch smous smouse smouser
smout smouted smouts smudge smudged smudger smudges smudgy smug smugged
smugger smuggle smugly smugs smur smurf smurfed smurfs smurred smurry smurs
smush smushed smushes smut smutch smutchy smuts smutted smutty snafu snafued
snafus snout snouted snouts snouty snub snubbed snubber snubby snubs snuck
snudge snudged snudges snuff snuffed snuffer snuffle snuffly snuffs snuffy
snug snugged snugger snuggle snugly snugs snuzzle sobful sodium sodiums
soilure sojourn solanum soleus solidum solidus soluble solubly solum solums
solunar solus solute solutes songful sorbus sorghum sorus sou souari souaris
soubise soucar soucars soudan soudans sough soughed soughs sought souk soukous
souks soul souled soulful souls soum soumed souming soums sound sounded
sounder soundly sounds soup souped souper soupers soupier souping souple
soupled souples soups soupy sour source sourced sources soured sourer sourest
souring sourish sourly sourock sours soursop sous souse soused souses sousing
souslik soutane soutar soutars souter souters south southed souther souths
soyuz soyuzes spatula spatule spauld spaulds specula speedup spelunk spicula
spicule spinous spinout spinula spinule spirula splurge splurgy spodium
sporule spousal spouse spoused spouses spout spouted spouter spouts spouty
sprout sprouts spruce spruced sprucer spruces sprucy sprue sprues sprug sprugs
spruik spruiks spruit sprung spud spudded spudder spuddy spuds spue spued
spues spuing spulyie spume spumed spumes spumier spuming spumone spumoni
spumous spumy spun spunge spunk spunked spunkie spunks spunky spur spurge
spurges spuriae spurn spurned spurner spurns spurred spurrer spurrey spurry
spurs spurt spurted spurter spurtle spurts spurway sputa sputnik sputter
sputum squab squabby squabs squacco squad squaddy squads squail squails
squalid squall squalls squally squalor squama squame squames square squared
squarer squares squash squashy squat squatly squats squatty squaw squawk
squawks squawky squaws squeak squeaks squeaky squeal squeals squeeze squeezy
squeg squegs squelch squib squibs squid squidge squidgy squids squiff squiffy
squill squilla squills squinch squinny squint squints squinty squire squired
squires squirm squirms squirmy squirr squirrs squirt squirts squish squishy
squit squitch squits squiz squoosh squush squushy sruti stackup stadium
standup stannum startup statua statue statued statues stature status statusy
statute staunch steepup stepup stepups sternum stewbum stibium stickum stickup
stimuli stipule stirrup stoun stound stounds stoup stoups stoure stoures
stourie stours stoury stoush stout stouten stouter stouth stoutly stouts
stratum stratus stroud strouds stroup stroups strout strouts struck strudel
strum struma strumae strumas strums strung strunt strunts strut struts stub
stubbed stubble stubbly stubbs stubby stubs stucco stuccos stuck stud studded
studdie studdle student studied studier studies studio studios studly studs
study stuff stuffed stuffer stuffs stuffy stuggy stuiver stull stulls stulm
stulms stum stumble stumbly stumer stumers stumm stummed stummel stump stumped
stumper stumps stumpy stums stun stung stunk stunned stunner stuns stunt
stunted stunts stunty stupa stupas stupe stuped stupefy stupent stupes stupid
stupids stuping stupor stupors sturdy sturt sturted sturts stushie stutter
stylus suable suably suasion suasive suasory suave suavely suaver suavest
suavity sub suba subacid subact subacts subadar subah subahs subalar subaqua
subarea subarid subas subatom subbase subbass subbed subbie subbies subbing
subbred subby subcell subclan subcode subcool subcult subdean subdeb subdebs
subdual subduce subduct subdue subdued subduer subdues subecho subedar subedit
suber suberic suberin subers subfeu subfeus subfile subfix subfusc subfusk
subgoal subgum subgums subhead subidea subitem subito subj subject subjoin
sublate sublet sublets sublime subline sublot sublots subman submen submenu
submiss submit submits subnet subnets suboral suborn suborns suboval subpar
subpart subplot subrace subrent subring subrule subs subsale subsea subsect
subsere subset subsets subside subsidy subsist subsite subsoil subsong subsume
subtack subtask subtaxa subteen subtend subtest subtext subtil subtile subtle
subtler subtly subtone subtype subunit suburb suburbs subvene subvent subvert
subway subways subzero subzone succade succah succahs succeed success succi
succise succor succors succory succose succoth succous succuba succube succubi
succumb succus succuss such suck sucked sucken suckens sucker suckers sucket
sucking suckle suckled suckler suckles sucks sucrase sucre sucres sucrier
sucrose suction sud sudamen sudanic sudaria sudary sudate sudated sudates sudd
sudden suddens sudder sudders sudds sudor sudoral sudors suds sudsed sudser
sudsers sudses sudsier sudsing sudsy sue sueable sued suede sueded suedes
sueding suer suers sues suet suets suety suffari suffect suffer suffers
suffete suffice suffix suffuse sugar sugared sugarer sugars sugary suggest
sugging sugh sughed sughing sughs sui suicide suid suidian suing suint suints
suit suite suited suiter suiters suites suiting suitor suitors suits suivez
sujee sujeed sujees suk sukh sukhs sukkah sukkahs sukkot sukkoth suks sulcal
sulcate sulci sulcus suldan suldans sulfa sulfas sulfate sulfid sulfide
sulfids sulfite sulfo sulfone sulfur sulfurs sulfury sulk sulked sulker
sulkers sulkier sulkies sulkily sulking sulks sulky sullage sullen sullied
sullies sully sulpha sulphas sulphid sulphur sultan sultana sultans sultry
sulu sulus sum sumac sumach sumachs sumacs sumatra sumless summa summae
summand summar summary summas summat summate summed summer summers summery
summing summist summit summits summon summons sumo sumoist sumos sump sumph
sumphs sumpit sumpits sumps sumpter sums sun sunback sunbake sunbath sunbeam
sunbeat sunbed sunbeds sunbelt sunbird sunbow sunbows sunburn sundae sundaes
sundari sundeck sunder sunders sundew sundews sundial sundog sundogs sundown
sundra sundras sundri sundris sundry sunfast sunfish sung sungar sungars
sunglow sungod sungods sunhat sunhats suni sunis sunk sunken sunket sunkets
sunks sunlamp sunland sunless sunlike sunlit sunn sunna sunnah sunnahs sunnas
sunned sunnier sunnies sunnily sunning sunns sunny sunray sunrays sunrise
sunroof sunroom suns sunset sunsets sunspot sunstar sunsuit suntan suntans
suntrap sunup sunups sunward sunwise sup supari suparis supawn supawns supe
super superb supered superl supers supes supine supines supp suppawn supped
supper suppers supping suppl supple suppled suppler supples supply support
suppose supra supreme supremo sups supt suq suqs sura surah surahs sural
suramin surance suras surat surats surbase surbate surbed surcoat surd surdity
surds sure surely surer surest surety surf surface surfed surfeit surfer
surfers surfie surfier surfies surfing surfman surfmen surfs surfy surg surge
surged surgent surgeon surger surgers surgery surges surging surgy surimi
surimis surlier surlily surloin surly surmise surname surpass surplus surra
surras surreal surrey surreys surtax surtout surv surveil survey surveys
surview survive sus sushi sushis suslik susliks suspect suspend suspire suss
sussed susses sussing sustain susu susus sutile sutler sutlers sutlery sutor
sutors sutra sutras sutta suttas suttee suttees suttle suttled suttles sutural
suture sutured sutures swayful swoun swound swounds swouned swouns swum swung
synfuel synura synurae syrup syruped syrups syrupy tableau tabouli tabour
tabours tabu tabued tabuing tabula tabular tabule tabuli tabulis tabun tabuns
tabus tactful tactual taedium taguan taguans takeout takeup takeups talcous
talcum talcums taleful taluk taluka talukas taluks talus taluses tamandu
tamanu tamanus tamarau tambour tambur tambura tamburs tanbur tanburs tangun
tanguns tankful tantrum tanuki tanukis tapetum tapu tapus tarbush tarsus
tartufe tatou tatouay tatous tatu tatus tau taube taubes taught taunt taunted
taunter taunts tauon tauons taupe taupes taurean tauric taurine taus taut
tautaug tauted tauten tautens tauter tautest tauting tautit tautly tautog
tautogs tauts taxus teacup teacups tearful tectum tectums tedious tedium
tediums teemful teenful tegu tegua teguas tegula tegulae tegular tegumen tegus
teledu teledus telium temmoku tempura tendu tendus tentful tenue tenues tenuis
tenuity tenuous tenure tenured tenures tenuti tenuto tenutos tequila terbium
tergum tertius testudo tetanus tetotum teuch teugh teughly textual texture
thallus thammuz theurgy thiasus tholus thorium thou thoued though thought
thouing thous through thru thrum thrummy thrums thruput thrush thrust thrusts
thrutch thruway thud thudded thuds thug thuggee thuggo thuggos thugs thuja
thujas thulia thulias thulite thulium thumb thumbed thumbs thumby thump
thumped thumper thumps thunder thunk thunked thunks thurify thurl thurls thus
thusly thuya thuyas thymus thyrsus tilbury timarau timeous timeout timous
tinamou tinful tinfuls tipula tipulas tipuna tipup tissual tissue tissued
tissues tissuey tittup tittups tittupy titular titule tituled titules titup
tituped titups titupy tofu tofus tofutti togue togues tohunga toilful tolu
toluate toluene toluic toluid toluide toluids toluol toluole toluols tolus
toluyl toluyls tomium tomiums tongue tongued tongues tonneau tonsure tonus
tonuses topful topfull tophus toque toques toquet toquets torous torque
torqued torquer torques torquey torture torula torulae torulas toruli torulin
torulus torus tossup tossups totanus toucan toucans touch touched toucher
touches touchup touchy tough toughed toughen tougher toughie toughly toughs
toughy toun touns toupee toupees toupet toupets tour touraco toured tourer
tourers tourie touries touring tourism tourist tourney tours touse toused
touser tousers touses tousing tousle tousled tousles tousy tout touted touter
touters touting touts touzle touzled touzles tractus traduce tragule tragus
trankum trauma traumas trayful treague tribune tribute triduan triduum trinkum
trismus trisul trisula tritium triumph triune triunes trivium trochus troilus
trouble trough troughs trounce troupe trouped trouper troupes trouse trouser
trouses trout trouter trouts trouty truancy truant truants trucage truce
truced truces trucial trucing truck trucked trucker truckie truckle trucks
trudge trudged trudgen trudger trudges true trued trueing trueman truemen
truer trues truest truffe truffes truffle trug trugs truing truism truisms
trull trulls truly trumeau trump trumped trumpet trumps truncal trundle trunk
trunked trunks trunnel truss trussed trusser trusses trust trusted trustee
truster trustor trusts trusty truth truther truths truthy tryout tryouts tsuba
tsubas tsunami tsuris tuan tuans tuart tuarts tuatara tuatera tuath tuaths tub
tuba tubae tubage tubages tubaist tubal tubar tubas tubate tubbed tubber
tubbers tubbier tubbing tubbish tubby tube tubed tubeful tuber tubers tubes
tubfast tubfish tubful tubfuls tubifex tubing tubings tubist tubists tublike
tubs tubular tubule tubules tubulin tuchun tuchuns tuck tucked tucker tuckers
tucket tuckets tucking tucks tufa tufas tuff tuffet tuffets tuffs tufoli tuft
tufted tufter tufters tuftier tuftily tufting tufts tufty tug tugboat tugged
tugger tuggers tugging tughra tughrik tugless tugra tugrik tugriks tugs tui
tuille tuilles tuilyie tuis tuism tuition tuladi tuladis tulban tulbans
tulchan tule tules tulip tulips tulle tulles tulwar tulwars tum tumble tumbled
tumbler tumbles tumbrel tumbril tumefy tumesce tumid tumidly tummies tummler
tummy tumor tumoral tumors tump tumped tumping tumps tums tumtum tumular
tumuli tumult tumults tumulus tun tuna tunable tunably tunas tund tunded
tunding tundish tundra tundras tunds tundun tunduns tune tuned tuneful tuner
tuners tunes tuneup tuneups tung tungs tunic tunica tunicae tunicin tunicle
tunics tuning tunings tunnage tunned tunnel tunnels tunnies tunning tunny tuns
tuny tup tupek tupeks tupelo tupelos tupik tupiks tuple tuples tupped tupping
tups tupuna tuque tuques turacin turaco turacos turacou turban turbans turbary
turbeth turbid turbine turbit turbith turbits turbo turbos turbot turbots turd
turdine turdion turdoid turds tureen tureens turf turfed turfen turfier
turfing turfite turfman turfmen turfs turfski turfy turgent turgid turgite
turgor turgors turion turions turista turk turkey turkeys turkis turkois turks
turm turmoil turms turn turndun turned turner turners turnery turning turnip
turnips turnkey turnoff turnon turnons turnout turns turnup turnups turpeth
turps turret turrets turtle turtled turtler turtles turves tusche tusches tush
tushed tushery tushes tushie tushies tushing tushy tusk tuskar tuskars tusked
tusker tuskers tusking tusks tusky tussah tussahs tussal tussar tussars tusseh
tussehs tusser tussers tusses tussis tussive tussle tussled tussles tussock
tussor tussore tussors tussuck tussur tussurs tut tutania tutee tutees tutelar
tutenag tutman tutmen tutor tutored tutors tutoyed tutoyer tutress tutrix tuts
tutsan tutsans tutses tutted tutti tutties tutting tuttis tutty tutu tutued
tutus tutwork tux tuxedo tuxedos tuxes tuyer tuyers typhous typhus tzuris u
uakari uakaris uberous uberty ubiety ubique ubuntu ubuntus uckers udal udaller
udals udder uddered udders udo udon udons udos uds uey ueys ufo ufology ufos
ug ugged ugging ugh ughs ugli uglied uglier uglies ugliest uglify uglily uglis
ugly uglying ugs ugsome uh uhf uhlan uhlans uhuru uhurus ujamaa ukase ukases
uke ukelele ukes ukiyoe ukulele ulama ulamas ulan ulans ulcer ulcered ulcers
ule ulema ulemas ules ulex ulexes ulexite ulichon ulicon ulicons ulikon
ulikons ulitis ullage ullaged ullages ulling ullings ulluco ullucos ulmin ulna
ulnad ulnae ulnar ulnare ulnaria ulnas ulosis ulpan ulpanim ulpans ulster
ulsters ult ultima ultimas ultimo ultra ultras ulu ululant ululate ulus ulva
ulvas um umbel umbeled umbels umber umbered umbers umbery umbles umbo umbonal
umbones umbonic umbos umbra umbrae umbrage umbral umbras umbre umbrel umbrere
umbres umbril umbrose umbrous umiac umiack umiacks umiacs umiak umiaks umiaq
umiaqs umlaut umlauts umm umma ummah ummahs ummas ump umped umph umphed
umphing umphs umping umpire umpired umpires umps umpteen umpty ums umwhile un
unable unacted unadded unadept unadult unaged unagile unaging unai unaided
unaimed unaired unais unakin unakite unalike unalist unalive unapt unaptly
unarm unarmed unarms unary unasked unau unaus unawake unaware unawed unaxed
unbag unbags unbaked unbale unbaled unbales unban unbans unbar unbare unbared
unbares unbark unbarks unbars unbased unbated unbe unbear unbears unbed unbeds
unbeget unbegot unbegun unbeing unbelt unbelts unbend unbends unbent unbias
unbid unbind unbinds unbitt unbitts unblent unbless unblest unblind unblock
unblown unbolt unbolts unbone unboned unbones unboot unboots unborn unborne
unbosom unbound unbowed unbox unboxed unboxes unbrace unbraid unbrake unbred
unbroke unbuild unbuilt unbulky unburnt unbury unbusy uncage uncaged uncages
uncake uncaked uncakes uncanny uncap uncaps uncart uncarts uncase uncased
uncases uncast uncate unce unceded unces unchain unchair uncharm unchary
uncheck unchic unchild unchoke unci uncia unciae uncial uncials uncinal uncini
uncinus uncited uncivil unclad unclamp unclasp uncle unclean unclear uncled
uncleft uncles unclew unclews uncling unclip unclips uncloak unclog unclogs
unclose uncloud unco uncock uncocks uncoded uncoil uncoils uncolt uncomic
uncool uncope uncoped uncopes uncord uncords uncork uncorks uncos uncouth
uncover uncowl uncowls uncoy uncrate uncrazy uncross uncrown unction uncuff
uncuffs uncurb uncurbs uncured uncurl uncurls uncurse uncus uncut uncute undam
undams undate undated unde undead undeaf undealt undear undeck undecks undee
undeify under underdo undergo undern undid undies undight undine undines undo
undock undocks undoer undoers undoes undoing undone undrape undraw undrawn
undraws undress undrest undrew undried undrunk undue undug undular unduly undy
undyed undying uneager uneared unearth unease uneases uneasy uneaten uneath
unedge unedged unedges unended unequal uneven uneyed unfact unfacts unfaded
unfair unfaith unfaked unfamed unfancy unfazed unfed unfeed unfelt unfence
unfeued unfiled unfine unfired unfirm unfit unfitly unfits unfix unfixed
unfixes unfixt unflesh unflush unfold unfolds unfond unfool unfools unform
unforms unfound unfree unfreed unfrees unfrock unfroze unfumed unfunny unfurl
unfurls unfused unfussy ungag ungags ungain ungated ungear ungears unget
ungets ungild ungilds ungilt ungird ungirds ungirt ungirth unglad unglove
unglue unglued unglues ungod ungodly ungods ungored ungot ungown ungowns
ungrown ungual unguard unguent ungues unguis ungula ungulae ungular unguled
ungum ungums ungyve ungyved ungyves unhair unhairs unhand unhands unhandy
unhang unhangs unhappy unhardy unhasp unhasps unhasty unhat unhats unhead
unheads unheal unheard unheart unheedy unhele unhelm unhelms unhewn unhinge
unhip unhired unhitch unhive unhived unhives unhoard unholy unhood unhoods
unhook unhooks unhoop unhoops unhoped unhorse unhouse unhuman unhung unhurt
unhusk unhusks uni unibody unicity unicorn unideal uniface unific unified
unifier unifies uniform unify union unions uniped unipeds unipod unipods
unique uniquer uniques unis unisex unisize unison unisons unit unitage unital
unitard unitary unite united uniter uniters unites unities uniting unition
unitive unitize units unity univ unjaded unjam unjams unjoint unjust unked
unkempt unkend unkent unkept unket unkid unkind unking unkings unkink unkinks
unkiss unknit unknits unknot unknots unknown unlace unlaced unlaces unlade
unladed unladen unlades unlaid unlash unlatch unlaw unlawed unlaws unlay
unlays unlead unleads unleal unlearn unleash unled unless unlet unlevel unlid
unlids unlike unliked unlikes unlime unlimed unlimes unline unlined unlines
unlink unlinks unlit unlive unlived unlives unload unloads unlobed unlock
unlocks unloose unlord unlords unlost unlove unloved unloves unlucky unmacho
unmade unmake unmaker unmakes unman unmanly unmans unmarry unmask unmasks
unmated unmeant unmeek unmeet unmerry unmesh unmet unmeted unmew unmewed
unmews unmined unmiry unmiter unmix unmixed unmixes unmixt unmold unmolds
unmoor unmoors unmoral unmould unmount unmoved unmown unnail unnails unnamed
unnerve unnest unnests unnoble unnoisy unnoted unoften unoiled unopen unorder
unowed unowned unpaced unpack unpacks unpaged unpaid unpaint unpanel unpaper
unpared unpaved unpay unpays unpeg unpegs unpen unpens unpent unperch unpick
unpicks unpile unpiled unpiles unpin unpins unplace unplait unplug unplugs
unplumb unplume unpope unpoped unpopes unposed unpray unprays unprop unprops
unpure unpurse unqueen unquiet unquote unraced unrake unraked unrakes unrated
unravel unrazed unread unready unreal unreave unred unreel unreels unreeve
unrein unreins unrent unrest unrests unrid unrig unright unrigs unrimed unrip
unripe unriper unrips unrisen unriven unrivet unrobe unrobed unrobes unroll
unrolls unroof unroofs unroost unroot unroots unrope unroped unropes unrough
unround unrove unroven unroyal unrude unrule unruled unruly uns unsafe unsafer
unsaid unsaint unsated unsaved unsawed unsawn unsay unsays unscale unscary
unscrew unseal unseals unseam unseams unseat unseats unseel unseels unseen
unseens unself unselfs unsell unsells unsense unsent unset unsets unsew
unsewed unsewn unsews unsex unsexed unsexes unsexy unshale unshape unsharp
unshed unsheds unshell unshift unship unships unshod unshoe unshoed unshoes
unshorn unshot unshout unshown unshowy unshut unshuts unsight unsinew unsized
unslain unsling unslung unsmart unsmote unsnag unsnags unsnap unsnaps unsnarl
unsneck unsober unsod unsoft unsold unsolid unsoncy unsonsy unsoul unsouls
unsound unsowed unsown unspar unspars unspeak unsped unspell unspent unspied
unspilt unsplit unspoke unspun unstack unstaid unstate unsteel unstep unsteps
unstick unstock unstop unstops unstow unstows unstrap unstrip unstuck unstung
unsuit unsuits unsung unsunk unsunny unsure unswear unsweet unswept unswore
unsworn untack untacks untaken untame untamed untames untax untaxed untaxes
unteach unteam unteams untent untents untenty unthaw unthaws unthink untidy
untie untied unties until untile untiled untiles untimed untin untins untired
unto untold untomb untombs untoned untorn untrace untread untried untrim
untrims untrod untrue untruer untruly untruss untrust untruth untuck untucks
untune untuned untunes unturf unturfs unturn unturns untwine untwist untying
unurged unused unusual unveil unveils unvexed unvext unvisor unvital unvocal
unvoice unwaged unwaked unware unwares unwary unwater unwaxed unwayed unweal
unweals unweary unweave unwed unwell unwept unwet unwhite unwill unwills
unwind unwinds unwiped unwire unwired unwires unwise unwiser unwish unwist
unwit unwitch unwits unwitty unwive unwived unwives unwoman unwon unwooed
unwork unworks unworn unworth unwound unwove unwoven unwrap unwraps unwrite
unwrote unwrung unyoke unyoked unyokes unyoung unzip unzips unzoned up upalong
upas upases upbear upbears upbeat upbeats upbind upbinds upblow upblown
upblows upboil upboils upbore upborne upbound upbow upbows upbraid upbray
upbreak upbring upbroke upbuild upbuilt upburst upby upbye upcast upcasts
upcatch upcheer upchuck upclimb upclose upcoast upcoil upcoils upcome upcomes
upcourt upcurl upcurls upcurve updart updarts update updated updater updates
updive updived updives updo updos updove updraft updrag updrags updraw updrawn
updraws updrew updried updries updry upend upended upends upfield upfill
upfills upfling upflow upflows upflung upfold upfolds upfront upfurl upfurls
upgang upgangs upgaze upgazed upgazes upgird upgirds upgirt upgo upgoes
upgoing upgone upgrade upgrew upgrow upgrown upgrows upgush uphand uphang
uphangs upheap upheaps upheave upheld uphill uphills uphoard uphoist uphold
upholds uphove uphroe uphroes uphung uphurl uphurls upjet upjets upkeep
upkeeps upknit upknits uplaid upland uplands uplay uplays uplead upleads
upleap upleaps upleapt upled uplift uplifts uplight upline uplink uplinks
uplit upload uploads uplock uplocks uplook uplooks uplying upmake upmaker
upmakes upmost upo upon upped upper uppers uppile uppiled uppiles upping
uppings uppish uppity upprop upprops upraise upran uprate uprated uprates
upreach uprear uprears uprest uprests upright uprisal uprise uprisen upriser
uprises uprist uprists upriver uproar uproars uproll uprolls uproot uproots
uprose uprouse uprun upruns uprush ups upscale upsee upsend upsends upsent
upset upsets upsey upshift upshoot upshot upshots upside upsides upsilon
upsize upsized upsizes upsoar upsoars upspake upspeak upspear upspoke upstage
upstair upstand upstare upstart upstate upstay upstays upstep upsteps upstir
upstirs upstood upsurge upswarm upsway upsways upsweep upswell upswept upswing
upswung upsy uptake uptakes uptalk uptalks uptear uptears uptempo upthrew
upthrow uptick upticks uptie uptied upties uptight uptill uptilt uptilts
uptime uptimes uptore uptorn uptoss uptown uptowns uptrain uptrend upturn
upturns uptying upvalue upwaft upwafts upward upwards upwell upwells upwent
upwhirl upwind upwinds upwith upwound upwrap ur urachus uracil uracils uraei
uraeus urali uralis uralite urania uranias uranic uranide uranin uranins
uranism uranite uranium uranous uranyl uranyls urao urare urares urari uraris
urase urases urate urates uratic urb urban urbane urbaner urbia urbias urbs
urchin urchins urd urdee urds urdy ure urea ureal ureas urease ureases uredia
uredial uredine uredium uredo uredos ureic ureide ureides uremia uremias
uremic urena urenas urent ures ureses uresis ureter ureters urethan urethra
uretic urge urged urgence urgency urgent urger urgers urges urging urgings
urial urials uric uricase uridine urinal urinals urinant urinary urinate urine
urines urinose urinous urite urites urman urmans urn urnal urned urnful
urnfuls urning urnings urnlike urns urodele urogram urolith urology uromere
uropod uropods urosis urosome urp urped urping urps urs ursa ursae ursid
ursids ursine urson ursons urtext urtexte urtexts urtica urticas urubu urubus
urus uruses urva urvas us usable usably usage usager usagers usages usance
usances usaunce use useable useably used useful useless user users uses usher
ushered ushers using usnea usneae usneas usque usques ustion usu usual usually
usuals usucapt usure usurer usurers usuress usuries usurp usurped usurper
usurps usury usward ut uta utas ute utensil uteri uterine uterus utes utile
utility utilize utmost utmosts utopia utopian utopias utopism utopist utricle
uts utter uttered utterer utterly utters utu uva uvas uvea uveal uveas uveitic
uveitis uveous uvula uvulae uvular uvulars uvulas uxorial vacatur vacua
vacuate vacuist vacuity vacuole vacuous vacuum vacuums vagitus vague vagued
vaguely vaguer vagues vaguest vagus valgus vallum vallums valuate value valued
valuer valuers values valuing valuta valutas valvula valvule vaquero vareuse
various varus varuses vascula vatful vatfuls vatu vatus vau vaudoo vaudoos
vaudoux vault vaulted vaulter vaults vaulty vaunt vaunted vaunter vauntie
vaunts vaunty vaurien vaus veduta vedute veinous veinule vellum vellums vellus
velour velours velum velure velured velures vendue vendues venous venture
venturi venue venues venular venule venules venus venuses verdure vermuth
verruca verruga versus versute vertu vertus vesture vettura viaduct vialful
vicious victual vicugna vidimus viduage vidual viduity viduous vihuela villous
villus vincula vinous virgule virous virtu virtual virtue virtues virtus virus
viruses viscous viscum viscus visual visuals vitraux vitreum vitular vocular
vocule vocules vodou vodoun vodouns vodous vodun voduns vogue vogued voguer
voguers vogues voguey voguing voguish voiture voluble volubly volume volumed
volumes volute voluted volutes volutin volvuli vomitus vouch vouched vouchee
voucher vouches voudon voudons voudou voudoun voudous vouge vouges voulge
voulges voulu vouvray voyeur voyeurs vrouw vrouws vug vugg vuggier vuggs vuggy
vugh vughs vugs vulcan vulcans vulg vulgar vulgars vulgate vulgo vulgus vuln
vulned vulning vulns vulpine vulture vulturn vulva vulvae vulval vulvar vulvas
vulvate vum waeful waesuck wafture wailful wakeful wakeup walkout walkup
walkups walnut walnuts walrus wamefou wameful wammus wampum wampums wampus
wamus wamuses wangun wanguns warmup warmups washout washtub washup washups
waucht wauchts waugh waughed waughs waught waughts wauk wauked wauker waukers
wauking wauks waul wauled wauling waulk waulked waulker waulks wauls waur
wetsuit whaup whaups whaur whaurs whenua whenuas wheugh wheughs whummle whump
whumped whumps whup whupped whups wickiup wickyup wideout wikiup wikiups
wileful wilful willful windgun windup windups wingnut wipeout wiseguy wishful
wistful without woeful woful wofully woobut woobuts woodcut workful workout
workup workups wornout woubit woubits would woulds wouldst wound wounded
wounder wounds woundy wourali wrapup writeup wrought wrung wud wudded wudding
wuds wull wulled wulling wulls wunner wunners wurley wurleys wurlies wurst
wursts wurzel wurzels wus wushu wushus wuss wusses wussier wussies wussy
wuther wuthers wuzzle xenium xenopus xerus xeruses xu xystus yakuza yamulka
yamun yamuns yanqui yanquis yaourt yaourts yaud yauds yauld yaup yauped yauper
yaupers yauping yaupon yaupons yaups yautia yautias yeuk yeuked yeuking yeuks
yeuky ynambu ynambus yoghurt yogurt yogurts you youk youked youking youks
young younger youngly youngs younker youpon youpons your yourn yours yourt
yourts yous youse youth youthen youthly youths youthy yttrium yu yuan yuans
yuca yucas yucca yuccas yucch yuch yuchier yuchy yuck yucked yucker yuckers
yuckier yucking yucks yucky yuft yug yuga yugas yugs yuk yukata yukatas yuke
yuked yukes yuking yukked yukkier yukking yukky yuko yukos yuks yulan yulans
yule yules yum yummier yummies yummy yump yumped yumpie yumpies yumping yumps
yup yupon yupons yuppie yuppies yuppify yuppy yups yurt yurta yurts yus yutz
yutzes zakuska zakuski zambuck zambuk zambuks zamouse zealful zealous zebrula
zebrule zebu zebub zebubs zebus zestful zeugma zeugmas zeuxite zikurat zincous
zoarium zobu zobus zoecium zonula zonular zonulas zonule zonules zonulet
zonure zonures zouave zouaves zouk zouks zounds zuffoli zuffolo zufoli zufolo
zupa zupan zupans zupas zurf zurfs zuz zuzes zuzzes zymurgy zythum
END
@words_common = split ' ', <<'END';
*ar* *as* *bk* *kn* *sk* 73 a about above across act add after again against
age agn ago air all almost alone along already also always am among an and
animal another answer any appear are area around as ask at away back bad be
beat beautiful became because become bed been before began begin behind being
believe below best better between big bird black blue boat body book both
bottom box boy bring brought build built busy but buy by call came can car
care carry cause change child children city clear close cold color come common
complete could country course cover cq cross cry cut dark day decide deep did
different do does dog don't done door down draw dream drive dry during dx each
early earth east easy eat end enough es even ever every example eye face fact
fall family far fast father fb feel feet few field fill find fine fire first
fish five fly follow food foot for force form found four free friend from
front full ga game gave ge get girl give go good got great green ground group
grow had half hand happen happy hard has have he head hear heard heart heat
help her here hi high him his hold home hot hour house how however hr hundred
hw i idea if important in interest is it it's its just keep kind knew know
land large last late laugh lay lead learn leave left less let letter life
light like line listen little live long look lost lot love low made main make
man many mark may me mean men might mind minute miss money more morning most
mother mountain move much music must my name near need never new next night no
north not note nothing now nr number of off often oh old om on once one only
open or order other our out over own paper part pass past people perhaps
person picture piece place plan plant play point poor possible power problem
pse pull put pwr qrl qrm qrn qrq qrs qrz qsb qsy qth question quick quite r
rain ran reach read ready real red remember rest right river road room round
rst rtu rule run said same saw say school sea second see seem seen serve set
several shape she short should show side simple since sing sit six size sleep
slow small snow so some song soon sound south space special stand star start
state stay step still stop story strong study such sun sure table take talk
tell ten test than that that's the their them then there these they thing
think this those though thought three through time tnx to today together told
too took top toward town travel tree true try tu turn two under until up upon
us use usual very voice wait walk wall want warm was watch water way we
weather week well went were west what when where which while white who whole
why will wind window winter wish with without woman wonder word work world
would write wrong wx xyl year yes yet yl you young your
END
# END WORD LISTS

# The pools in the order of the favoured letters.
sub pools {
    return (\@Z_words, \@J_words, \@Q_words, \@X_words, \@K_words, \@V_words, \@B_words, \@P_words,
        \@G_words, \@W_words, \@Y_words, \@F_words, \@M_words, \@C_words, \@U_words);
}

# Runs as a program, also when the packed program's runner executes this file
# with "do" (where caller is set); tests set $main::library_only before they
# load it, to call its routines.
main() unless our $library_only;
1;
