use strict;
use warnings;
use Test::More;
use QOR::Test::Mirelk qw(load_mirelk);

load_mirelk();

our (@Z_words, @J_words, @Q_words, @X_words, @K_words, @V_words, @B_words, @P_words, @G_words,
    @W_words, @Y_words, @F_words, @M_words, @C_words, @U_words, @words_common, @all_letters,
    @all_nums, @puncts, @all_chars);

my @ORDER = split //, 'zjqxkvbpgwyfmcu';
my $CALLSIGN = qr/\A(?:[A-Z][0-9][A-Z]{2,3}|[A-Z]{2}[0-9][A-Z]{1,3})\z/;
my $CHAR     = qr/[a-z0-9.,:?\-;\/!"\@()]/;

sub smallest_pool {
    my ($least) = sort { $a <=> $b } map { scalar @$_ } pools();
    return $least;
}

# A list of $n items that every change alters visibly: none is a palindrome.
sub marked {
    my ($n) = @_;
    return map {"w$_"} 0 .. $n - 1;
}

sub changed_indices {
    my ($before, $after) = @_;
    return grep { $before->[$_] ne $after->[$_] } 0 .. $#$before;
}

subtest 'pools' => sub {
    my @pools = pools();
    is scalar @pools, 15, 'fifteen pools';
    is_deeply \@pools, [ \(@Z_words, @J_words, @Q_words, @X_words, @K_words, @V_words, @B_words,
        @P_words, @G_words, @W_words, @Y_words, @F_words, @M_words, @C_words, @U_words) ],
        'in the order ZJQXKVBPGWYFMCU'
        or return;
    for my $i (0 .. $#ORDER) {
        my ($letter, $pool) = ($ORDER[$i], $pools[$i]);
        my @bad = grep { !/\A[a-z]{1,7}\z/ || index($_, $letter) < 0 } @$pool;
        is "@bad[0 .. ($#bad < 4 ? $#bad : 4)]", '', "\U$letter\E: words of 1 to 7 letters a-z holding \"$letter\"";
        my @sorted_distinct = grep { $_ == 0 || $pool->[ $_ - 1 ] lt $pool->[$_] } 0 .. $#$pool;
        is scalar @sorted_distinct, scalar @$pool, "\U$letter\E: sorted, distinct";
        cmp_ok scalar @$pool, '>=', 500, "\U$letter\E: a useful size";
    }
    is scalar(grep { !/g/ } @G_words), 0, 'the G pool holds no fragment without "g"';
    is smallest_pool(), scalar @Q_words, 'the Q pool is the smallest';
};

subtest 'common words and character sets' => sub {
    is scalar @words_common, 522, '522 common words';
    is_deeply \@words_common, [ sort @words_common ], 'sorted by byte value';
    my %seen;
    is scalar(grep { $seen{$_}++ } @words_common), 0, 'distinct';
    is scalar(grep { length($_) < 1 || length($_) > 10 } @words_common), 0, '1 to 10 characters';
    my @wanted = (qw(*ar* *as* *bk* *kn* *sk* 73 agn cq dx es fb ga ge hi hr hw nr om pse pwr qrl qrm
        qrn qrq qrs qrz qsb qsy qth r rst rtu tnx tu wx xyl yl a about above across would write your),
        "don't", "it's", "that's");
    is_deeply [ grep { !$seen{$_} } @wanted ], [], 'the prosigns, 73, the abbreviations and the named words';
    is scalar(grep {/'/} @words_common), 3, 'three contractions';

    is "@all_letters", 'q w e r t y u i o p a s d f g h j k l z x c v b n m', 'letters';
    is "@all_nums", '0 1 2 3 4 5 6 7 8 9', 'digits';
    is join('', @puncts), '.,:?-;/!"@()', 'punctuation';
    is_deeply \@all_chars, [ @all_letters, @all_nums, @puncts ], 'all characters';
};

subtest 'jumble' => sub {
    srand 5;
    my @list = 1 .. 200;
    my @shuffled = jumble(@list);
    is_deeply [ sort { $a <=> $b } @shuffled ], \@list, 'a permutation';
    isnt "@shuffled", "@list", 'not the same order';
    is_deeply [ 1 .. 200 ], \@list, 'the given list is left alone';
    is_deeply [ jumble('one') ], ['one'], 'one item comes back unchanged';
    my %first;
    $first{ (jumble(qw(a b c)))[0] }++ for 1 .. 300;
    is_deeply [ sort keys %first ], [qw(a b c)], 'every item can come first';
};

subtest 'working list' => sub {
    srand 7;
    my $least = smallest_pool();
    my @words = working_list();
    is scalar @words, 15 * $least, '15 times the smallest pool';
    for my $i (0 .. $#ORDER) {
        my @part = @words[ $i * $least .. ($i + 1) * $least - 1 ];
        my $pool = (pools())[$i];
        my %in_pool = map { $_ => 1 } @$pool;
        my %seen;
        is scalar(grep { $in_pool{$_} && !$seen{$_}++ } @part), $least,
            "part $i: distinct words of the \U$ORDER[$i]\E pool";
    }
    my @again = working_list();
    isnt "@again[0 .. 9]", "@words[0 .. 9]", 'each run draws anew';
};

subtest 'changes visit the indices the divisor divides, never index 0' => sub {
    srand 11;
    my $n = 15 * 580;
    my @before = marked($n);

    my @p = @before;
    is punctuate(\@p, 5), 1739, 'punctuate visits 1,739 indices';
    my @hit = changed_indices(\@before, \@p);
    is scalar @hit, 1739, 'and changes 1,739 items';
    is scalar(grep { $_ % 5 } @hit), 0, 'at multiples of 5';
    is scalar(grep { $p[$_] !~ /\A\Q$before[$_]\E[.,:?\-;\/!"\@()]\z/ } @hit), 0, 'one symbol appended';

    my @nums = @before;
    numerate(\@nums, 7);
    @hit = changed_indices(\@before, \@nums);
    is scalar @hit, 1242, 'numerate changes 1,242 items';
    is scalar(grep { $_ % 7 } @hit), 0, 'at multiples of 7';
    my @k = map { $nums[$_] =~ /\A\Q$before[$_]\E ([0-9]+)\z/ ? $1 : -1 } @hit;
    is scalar(grep { $_ < 0 || $_ > 98 * 8 * 8 + 8 } @k), 0, 'a blank and a number of 0 to 6,280';
    cmp_ok scalar(grep { $_ > 98 } @k), '>', 0, 'some numbers were multiplied';

    my @b = @before;
    backwards(\@b, 11);
    @hit = changed_indices(\@before, \@b);
    is scalar @hit, 790, 'backwards changes 790 items';
    is scalar(grep { $_ % 11 || $b[$_] ne reverse $before[$_] } @hit), 0, 'reversed at multiples of 11';

    my @g = @before;
    gobbledegook(\@g, 19);
    is scalar @g, $n + 457, 'gobbledegook inserts 457 items';
    my @kept = grep { $g[$_] =~ /\Aw[0-9]+\z/ } 0 .. $#g;
    is_deeply [ @g[@kept] ], \@before, 'the items keep their order';
    my @inserted = grep { $g[$_] !~ /\Aw[0-9]+\z/ } 0 .. $#g;
    is scalar(grep { $g[ $_ + 1 ] !~ /\Aw([0-9]+)\z/ || $1 % 19 || $1 == 0 } @inserted), 0,
        'each one right before an item at a multiple of 19';
    is scalar(grep { $_ !~ $CALLSIGN && $_ !~ /\A$CHAR{2,5}\z/ } @g[@inserted]), 0,
        'each a call sign or a nonsense group';
};

subtest 'default rates on the real working list' => sub {
    srand 13;
    my $n = 15 * smallest_pool();
    my @words = working_list();
    my @counts = (punctuate(\@words, 5), numerate(\@words, 7), backwards(\@words, 11),
        gobbledegook(\@words, 19));
    is_deeply \@counts, [ map { int(($n - 1) / $_) } 5, 7, 11, 19 ],
        "counts follow from the list of $n items";
    is scalar @words, $n + $counts[3], 'the list grows by the groups inserted';
};

subtest 'rate rules' => sub {
    srand 17;
    my @before = marked(100);
    my %indices;
    for my $rate (1, 3, -3, 3.9, -3.9, 0, 0.5, -0.9, 99, 100, 1000, 9**9**9) {
        my @words = @before;
        punctuate(\@words, $rate);
        $indices{$rate} = join ',', changed_indices(\@before, \@words);
    }
    is $indices{1}, join(',', 1 .. 99), 'rate 1 changes every item but the first';
    is $indices{-3}, $indices{3}, 'a negative rate acts as its absolute value';
    is $indices{3.9}, $indices{3}, 'a fraction is cut off';
    is $indices{-3.9}, $indices{3}, 'also for a negative one';
    is $indices{$_}, '', "rate $_ is off" for 0, 0.5, -0.9;
    is $indices{99}, '99', 'a rate equal to the last index changes the last item only';
    is $indices{$_}, '', "rate $_, larger than the list, changes nothing" for 100, 1000, 9**9**9;

    my @words = @before;
    for my $change (\&punctuate, \&numerate, \&backwards, \&gobbledegook) {
        $change->(\@words, 1);
    }
    is $words[0], 'w0', 'with every rate 1 the first item is still unchanged';
    is scalar @words, 199, 'and a group is inserted before every other item';
};

subtest 'call signs and nonsense groups' => sub {
    srand 19;
    my @calls = map { random_callsign() } 1 .. 2000;
    is scalar(grep { $_ !~ $CALLSIGN } @calls), 0, 'one letter, a digit, 2-3 letters; or two letters, a digit, 1-3 letters';
    my %shapes = map { (my $s = $_) =~ s/[A-Z]/a/g; $s =~ s/[0-9]/9/g; $s => 1 } @calls;
    is_deeply [ sort keys %shapes ], [qw(a9aa a9aaa aa9a aa9aa aa9aaa)], 'every shape occurs';

    my @groups = map { nonsense(4) } 1 .. 2000;
    is scalar(grep { !/\A$CHAR+\z/ } @groups), 0, 'characters of the 48';
    is_deeply [ sort { $a <=> $b } keys %{ { map { length() => 1 } @groups } } ], [ 2 .. 5 ], '2 to 5 characters';
    my %chars = map { $_ => 1 } map { split // } @groups;
    is scalar keys %chars, 48, 'all 48 characters occur';
};

subtest 'jumbled items' => sub {
    srand 23;
    my @items = jumbled_items(5, 7, 11, 19);
    is_deeply \@items, [ sort @items ], 'sorted by byte value';
    my %seen;
    is scalar(grep { $seen{$_}++ } @items), 0, 'no duplicates';
    cmp_ok scalar(grep {/ /} @items), '>', 0, 'some items carry a number';
    cmp_ok scalar(grep { $_ =~ $CALLSIGN } @items), '>', 0, 'some are call signs';

    my %pool_word = map { $_ => 1 } map {@$_} pools();
    @items = jumbled_items(0, 0, 0, 0);
    is scalar(grep { !$pool_word{$_} } @items), 0, 'all rates 0: pool words only';
    cmp_ok scalar @items, '<=', 15 * smallest_pool(), 'at most the working list';
};

done_testing;
